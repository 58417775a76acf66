// A field whose tooltip and accessible description are made only when they
// are wanted: the tooltip when the pointer rests on the field, the
// description when a screen reader asks for it. A worked solution's HTML and
// spoken form cost more than the press that solved it; made for nobody on
// every press, they would be most of its cost.
//
// For a screen reader the field stays the line edit it is (its role, name,
// text, caret, selection and states as Qt gives them), only its description
// is asked of the window:
//
//   ExplainOnDemand(result, {.toolTip = [&] { return html(); },
//                            .description = [&] { return spoken(); }})
//       a screen reader asking for result's description gets spoken(), made
//       then; the pointer resting on result shows html(), made then
//   ExplainOnDemand(result, {})
//       the field's own description (accessibleDescription) and no tooltip
//   a description() that gives an empty text
//       the field's own description, as if none were given
//
// Each call tells a screen reader that the description has changed, as
// setAccessibleDescription does, and drops the tooltip last shown, so that
// no text of an earlier press is read or shown. The callbacks are called only
// when asked for, on the thread of the field; they may run more than once.
//
// A callback runs under the guard (RunGuarded): a fault in it goes to the
// application's handler, and the field then reads and shows its own texts.
// Nothing here raises.
#pragma once

#include <QString>
#include <functional>

class QLineEdit;

namespace kalorin::toolkit {

struct OnDemandTexts {
    std::function<QString()> toolTip = {};
    std::function<QString()> description = {};
};

void ExplainOnDemand(QLineEdit* field, OnDemandTexts texts);

}  // namespace kalorin::toolkit
