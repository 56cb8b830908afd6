#pragma once
// The main window's holders: multi-line values that are never shown, one copy each.

#include <string>

namespace quillory {

struct Holders {
  std::string 编辑框打开需求;
  std::string 编辑框被拒绝命令;
  std::string 编辑框可视需求;
  std::string 编辑框lore;
  std::string 编辑框附魔;
  std::string 编辑框旗帜;
  std::string 编辑框左击指令;
  std::string 编辑框右击指令;
  std::string 编辑框左击需求;
  std::string 编辑框右击需求;
  std::string 编辑框左击被拒绝指令;
  std::string 编辑框右击被拒绝指令;
  std::string 编辑框读取;  // the last pasted text that was read
};

}  // namespace quillory
