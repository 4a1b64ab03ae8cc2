#pragma once

#include <QString>
#include <QWidget>

// "Pré-visualização": a sample product card showing customers' view of a stock state, either
// "Indisponível" in place of the price (indisponivel true) or the price with the red
// "Últimas un." badge on the picture.
class CatalogoOnlinePreview : public QWidget {
    Q_OBJECT
public:
    CatalogoOnlinePreview(const QString& descricao, bool indisponivel, QWidget* parent = nullptr);
};
