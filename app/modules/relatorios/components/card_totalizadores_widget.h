#pragma once

#include <QScrollArea>

class QLabel;

// The content of a report's totals card: a label above its value in bold on the left and
// another pair on the right, at least 20 apart. On a card narrower than both the content
// scrolls sideways instead of cutting a value. Each value label is found by its key.
class CardTotalizadoresWidget : public QScrollArea {
    Q_OBJECT
public:
    struct Par {
        QString legenda;
        QString chave;
    };

    CardTotalizadoresWidget(Par esquerda, Par direita, QWidget* parent = nullptr);

    void setValores(const QString& esquerda, const QString& direita);

private:
    QLabel* esquerda_ = nullptr;
    QLabel* direita_ = nullptr;
};
