#pragma once

#include <QLabel>

class QPainter;

enum class StatusWidgetEnum { aviso, erro, sucesso };

// A status badge: the label in the kind's colour on the same colour at 10 %.
class StatusWidget : public QLabel {
    Q_OBJECT
public:
    StatusWidget(const QString& label, StatusWidgetEnum kind, QWidget* parent = nullptr);
    static QColor colorOf(StatusWidgetEnum kind);
    // The same badge as a list delegate paints it: `texto` in `cor` and `fonte`, centred in the
    // rounded `caixa` filled with `cor` at 10 %. Leaves the painter as it was.
    static void pintar(QPainter* painter, const QRect& caixa, const QString& texto, const QColor& cor, const QFont& fonte);
};
