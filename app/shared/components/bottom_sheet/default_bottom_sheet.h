#pragma once

#include <QList>
#include <QWidget>

// The standard body of a bottom sheet: a drag handle at the top and the given controls in a
// centred column, as high as they need.
class DefaultBottomSheet : public QWidget {
    Q_OBJECT
public:
    explicit DefaultBottomSheet(const QList<QWidget*>& children, QWidget* parent = nullptr);
};
