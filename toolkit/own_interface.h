// A control a screen reader reads through an accessible interface of the
// program's own, made by a factory of the program's (QAccessible's factories
// are asked before Qt's own for a class Qt does not know, and in the order
// installed): what the control was given kept as a child object of it, that
// the factory looks for.
//
//   ChildOf<Explainer>(field)            -> the field's Explainer, or nullptr
//   UseOwnInterface<ExplainedLineEdit, &ExplainedFor>(field)
//       the factory installed (once); an interface Qt made for the field
//       before, of another class, deleted, so that the next asking reaches
//       the factory
//
// Nothing here raises.
#pragma once

#include <QAccessible>
#include <QObject>

namespace kalorin::toolkit {

template <class Child>
Child* ChildOf(const QObject* owner) {
    for (QObject* child : owner->children()) {
        if (auto* found = dynamic_cast<Child*>(child)) return found;
    }
    return nullptr;
}

template <class Interface, QAccessible::InterfaceFactory Factory>
void UseOwnInterface(QObject* object) {
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(object);
    if (made && !dynamic_cast<Interface*>(made)) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

}  // namespace kalorin::toolkit
