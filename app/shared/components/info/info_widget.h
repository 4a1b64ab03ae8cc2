#pragma once

#include <QFrame>

// A notice box: blue border around a pale blue information container with the "info" icon.
class InfoWidget : public QFrame {
    Q_OBJECT
public:
    // Takes ownership of `content`; a text becomes a grey large-body label.
    explicit InfoWidget(QWidget* content, QWidget* parent = nullptr);
    explicit InfoWidget(const QString& text, QWidget* parent = nullptr);
};
