#pragma once
// Where a read goes in the form: the one mapping from the reader's values to the form's fields.

#include "generator/form.h"
#include "reader/parse_pasted_config.h"

namespace quillory {

// The form after a read: every value of the read replaces the form's, the menu size and the two
// click deny holders only where the read found one. The amount, the yes/no lists and the click
// command lists, which the reader does not read, stay as they were.
FormValues ReadIntoForm(const ParsedConfig& read, FormValues form);

}  // namespace quillory
