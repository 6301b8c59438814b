#pragma once
// Told of every change to an element's values (not its region handle), whoever makes it:
// the control that owns the element learns of a host's or the Tools window's edits here.
class _Element;

class ElementWatcher {
public:
    // Before the value changes, and after it has.
    virtual void ElementChanging(_Element& element) = 0;
    virtual void ElementChanged(_Element& element) = 0;

protected:
    ~ElementWatcher() = default;
};
