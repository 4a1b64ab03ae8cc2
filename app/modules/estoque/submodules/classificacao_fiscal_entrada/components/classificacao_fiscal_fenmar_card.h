#pragma once

#include <QColor>
#include <QFrame>
#include <functional>

#include "app/shared/api/dorvak/classificacao_fiscal_contracts.h"

class ButtonCustomWidget;
class DorvakIconWidget;

// A line of the tax-data service's summary that calls the operator to its web front end: a
// coloured card with its icon, title and description and, when the line names one, a button in
// the card's colours reversed, enabled only with an action.
class ClassificacaoFiscalFenmarCard : public QFrame {
    Q_OBJECT
public:
    ClassificacaoFiscalFenmarCard(const ClassificacaoFiscalItemResponseContract& item, std::function<void()> onPressed,
                                  QWidget* parent = nullptr);

    QColor corFundo() const { return corFundo_; }
    QColor corTitulo() const { return corTitulo_; }
    QColor corSubtitulo() const { return corSubtitulo_; }
    QColor corBotao() const { return corBotao_; }
    DorvakIconWidget* icone() const { return icone_; }
    // Null when the line names no button.
    ButtonCustomWidget* botao() const { return botao_; }

private:
    QColor corFundo_;
    QColor corTitulo_;
    QColor corSubtitulo_;
    QColor corBotao_;
    DorvakIconWidget* icone_;
    ButtonCustomWidget* botao_ = nullptr;
};
