#pragma once

#include <QLabel>

// The payment-order symbol at a given height: the vector icon tinted with the secondary
// colour when filled, else the two-colour picture.
class OrdemPagamentoIconWidget : public QLabel {
    Q_OBJECT
public:
    explicit OrdemPagamentoIconWidget(int height = 22, bool filled = false, QWidget* parent = nullptr);

    // The symbol itself, for a list that paints it.
    static QPixmap simbolo(int height, bool filled = false);

    static constexpr const char* kFilledIcon = "icons/ordem_pagamento_filled.svg";
    static constexpr const char* kPicture = "icons/ordem_pagamento_22.png";
};
