#pragma once
// The control table of the preferences dialog: which control shows which settings field.
// Loading and confirming both walk it, so the two directions cannot drift apart. The
// control's kind (check box, spin edit, track bar, colour box, ...) decides how the value is
// shown; controls with more to them (positions, styles, lists) are handled by the dialog.

#include "settings/ZRSettings.h"

#include <span>
#include <string>
#include <variant>

namespace zonara {

using TFieldRef =
    std::variant<bool TSettings::*, int32_t TSettings::*, TColor TSettings::*,
                 std::string TSettings::*, double TSettings::*, long double TSettings::*>;

struct TControlField {
    const char* control; // objectName
    TFieldRef field;
};

// In page order, as the dialog confirms them.
std::span<const TControlField> PrefsControlTable();

} // namespace zonara
