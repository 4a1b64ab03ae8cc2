#pragma once

#include <QLabel>

enum class StatusWidgetEnum { aviso, erro, sucesso };

// A status badge: the label in the kind's colour on the same colour at 10 %.
class StatusWidget : public QLabel {
    Q_OBJECT
public:
    StatusWidget(const QString& label, StatusWidgetEnum kind, QWidget* parent = nullptr);
    static QColor colorOf(StatusWidgetEnum kind);
};
