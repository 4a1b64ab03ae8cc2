#pragma once

#include <QColor>
#include <QFrame>
#include <functional>

#include "app/shared/api/dorvak/classificacao_fiscal_contracts.h"

class DorvakIconWidget;
class QPushButton;

// One counted line of the tax-data service's summary of an entry: its icon, the title with
// ": " and the count, the description and, when the line names one, its link button at the
// bottom right, enabled only with an action. Colours come from the line, each with its default.
class ClassificacaoFiscalEntradaCard : public QFrame {
    Q_OBJECT
public:
    ClassificacaoFiscalEntradaCard(const ClassificacaoFiscalItemResponseContract& item, std::function<void()> onPressed,
                                   QWidget* parent = nullptr);

    QColor corFundo() const { return corFundo_; }
    QColor corTitulo() const { return corTitulo_; }
    QColor corQuantidade() const { return corQuantidade_; }
    QColor corSubtitulo() const { return corSubtitulo_; }
    QColor corBotao() const { return corBotao_; }
    QString titulo() const;
    DorvakIconWidget* icone() const { return icone_; }
    // Null when the line names no button.
    QPushButton* botao() const { return botao_; }

private:
    QColor corFundo_;
    QColor corTitulo_;
    QColor corQuantidade_;
    QColor corSubtitulo_;
    QColor corBotao_;
    QString titulo_;
    DorvakIconWidget* icone_;
    QPushButton* botao_ = nullptr;
};
