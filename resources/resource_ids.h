#pragma once
/* Resource ids shared by quillory.rc and the code; plain macros because windres reads them too. */

#define IDI_QUILLORY 1

#define IDR_BACKGROUND 101   /* background.jpg: the main window's background */
#define IDR_SLOT_MAP 102     /* slot_map.png: 图片框2 */
#define IDR_COLOUR_CODES 103 /* colour_codes.png: 图片框1 */
#define IDR_ITEM_IDS 104     /* item_ids.jpg: written out as ID.png */
