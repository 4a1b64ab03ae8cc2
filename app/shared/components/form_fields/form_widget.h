#pragma once

#include <QWidget>

class FormFieldWidget;

// Holds a form's fields (any FormFieldWidget below it, in the order they stand on screen):
// validates and saves them together and tells when any of them changes.
class FormWidget : public QWidget {
    Q_OBJECT
public:
    explicit FormWidget(QWidget* parent = nullptr) : QWidget(parent) {}

    QList<FormFieldWidget*> fields() const;
    // Every field shows its message; true only when all are accepted.
    bool validate();
    // Every field runs its save hook, in field order.
    void save();
    // From now on each field re-validates on every change.
    void setAutovalidate(bool autovalidate);
    bool autovalidate() const { return autovalidate_; }

signals:
    void changed();

protected:
    void childEvent(QChildEvent* event) override;
    bool event(QEvent* event) override;

private:
    void connectFields();
    bool autovalidate_ = false;
};
