#pragma once

#include <QWidget>

// A field of a form: it checks its value when the form validates and hands it to its save
// hook when the form saves. Once the form validates automatically, the field re-checks
// itself on every change and keeps showing its message.
class FormFieldWidget : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // Checks the value and shows the message (if any); true when it is accepted.
    virtual bool validate() = 0;
    virtual void save() = 0;
    // The message the value gets now, null when accepted; shows nothing.
    virtual QString errorText() const = 0;

    void setAutovalidate(bool autovalidate) { autovalidate_ = autovalidate; }
    bool autovalidate() const { return autovalidate_; }

signals:
    void changed();

protected:
    // Fields call this after each change of their value by the operator.
    void notifyChanged() {
        if (autovalidate_) validate();
        emit changed();
    }

private:
    bool autovalidate_ = false;
};
