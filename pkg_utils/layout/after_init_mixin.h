#pragma once

#include <QEvent>

// Runs a screen piece's one-time initialisation when it is first shown, the first moment its
// window, theme and overlays can be reached; later shows do nothing. A piece that is made
// again runs it again.
//
//   class DashboardPage : public AfterInitMixin<QWidget> { void didInitState() override; };
template <class Base>
class AfterInitMixin : public Base {
public:
    using Base::Base;

    bool initialized() const { return initialized_; }

protected:
    virtual void didInitState() = 0;

    bool event(QEvent* event) override {
        if (event->type() == QEvent::Show && !initialized_) {
            initialized_ = true;
            didInitState();
        }
        return Base::event(event);
    }

private:
    bool initialized_ = false;
};
