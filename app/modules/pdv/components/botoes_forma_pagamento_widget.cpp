/*
 * Builds the payment buttons once, from what the counter accepts at construction, and lays the
 * same buttons out again in one or two rows as the width changes. linhasPara decides the rows both
 * for the height the grid reports and for the placing, so the two agree for a given width. Each
 * resize goes through distribuir, which moves the buttons only when the number of rows differs
 * from the current one.
 */
#include "app/modules/pdv/components/botoes_forma_pagamento_widget.h"

#include <QGridLayout>
#include <QResizeEvent>
#include <QToolButton>

#include "app/modules/pdv/pdv_controller.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/shortcuts/shortcut_button.h"
#include "app/shared/components/theme/app_theme.h"

namespace {

struct BotaoFormaPagamento {
    QString rotulo;
    Qt::Key tecla;
    // A drawing function, called with size and colour when the button is built.
    AppIcons::Icon icone;
    std::function<void()> acao;
};

ShortcutButton* botaoFormaPagamento(const BotaoFormaPagamento& b, const std::function<std::optional<bool>()>& ativo,
                                    QWidget* parent) {
    ShortcutButton::Options o;
    o.text = b.rotulo;
    o.activators = {{b.tecla}};
    o.debounce = true;
    o.onPressed = b.acao;
    o.isActive = ativo;
    const QString rotulo = b.rotulo;
    const AppIcons::Icon icone = b.icone;
    // Captures copies of the caption and icon function, because b refers to an entry of a list
    // that ends with the bar's constructor. An empty handler gives a disabled button.
    o.builder = [rotulo, icone](const QString& legenda, std::function<void()> pressed) -> QAbstractButton* {
        auto* botao = new QToolButton;
        botao->setObjectName(QStringLiteral("Btn ") + rotulo);
        botao->setText(legenda);
        botao->setIcon(QIcon(icone(28, AppTheme::current().colors().primary)));
        botao->setIconSize(QSize(28, 28));
        botao->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        botao->setFocusPolicy(Qt::NoFocus);
        botao->setMinimumHeight(BotoesFormaPagamentoWidget::kAlturaBotao);
        botao->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        botao->setEnabled(static_cast<bool>(pressed));
        botao->setStyleSheet(QStringLiteral(
            "QToolButton { background: white; border: 1px solid #DDDDDD; border-radius: 8px; font-weight: 600; }"
            "QToolButton:hover { background: #F3F6FA; }"));
        // Connected only when there is a handler, as calling an empty std::function throws.
        if (pressed) QObject::connect(botao, &QToolButton::clicked, botao, pressed);
        return botao;
    };
    auto* botao = new ShortcutButton(std::move(o), parent);
    // The wrapper's name differs from the inner button's, so looking up "Btn Pix" finds the button
    // that is clicked and not the wrapper around it.
    botao->setObjectName(QStringLiteral("Btn ") + b.rotulo + QStringLiteral(" shortcut"));
    return botao;
}

// The buttons' grid, as tall as the rows the width it is given takes: the page's layout then
// gives the bar its height in the same pass as its width, whatever rows the buttons stand in.
class GradeFormasPagamento : public QGridLayout {
public:
    using QGridLayout::QGridLayout;
    bool hasHeightForWidth() const override { return count() > 0; }
    // Four buttons need 4 × 90 + 3 × 8 = 384 for one row: at 384 the height is 70, at 383 it is 2
    // × 70 + 8 = 148. The margins are left out because the bar sets them to zero, so a margin
    // added there must be added here too.
    int heightForWidth(int largura) const override {
        const int linhas = BotoesFormaPagamentoWidget::linhasPara(count(), largura);
        return linhas * BotoesFormaPagamentoWidget::kAlturaBotao + (linhas - 1) * verticalSpacing();
    }
};

}  // namespace

BotoesFormaPagamentoWidget::BotoesFormaPagamentoWidget(const PdvController& c, Acoes acoes, QWidget* parent)
    : QWidget(parent), grade_(new GradeFormasPagamento(this)) {
    setObjectName(QStringLiteral("BotoesFormaPagamentoWidget"));
    grade_->setContentsMargins(0, 0, 0, 0);
    grade_->setSpacing(kEspaco);
    // With no method enabled the bar stays empty and its row count stays 0.
    if (c.formasPagamentoHabilitadas().isEmpty()) return;
    QList<BotaoFormaPagamento> lista;
    if (c.formaPagamentoPermitidaNoPdv(EnumFormaPagamento::dinheiro))
        lista << BotaoFormaPagamento{QStringLiteral("Dinheiro"), Qt::Key_D, &AppIcons::receipt, acoes.dinheiro};
    // One button stands for the card methods together; it shows when at least one of them is
    // accepted.
    if (c.algumCartaoPermitidoNoPdv())
        lista << BotaoFormaPagamento{QStringLiteral("Cartão"), Qt::Key_C, &AppIcons::cardMachine, acoes.cartao};
    if (c.formaPagamentoPermitidaNoPdv(EnumFormaPagamento::crediario))
        lista << BotaoFormaPagamento{QStringLiteral("Crediário"), Qt::Key_N, &AppIcons::calendar, acoes.crediario};
    if (c.formaPagamentoPermitidaNoPdv(EnumFormaPagamento::pix))
        lista << BotaoFormaPagamento{QStringLiteral("Pix"), Qt::Key_P, &AppIcons::pix, acoes.pix};
    for (const BotaoFormaPagamento& b : lista) {
        botoes_ << botaoFormaPagamento(b, acoes.ativo, this);
        rotulos_ << b.rotulo;
    }
    distribuir();
}


// One or two buttons keep a single row however narrow the bar is, since a second row would have
// nothing in it. Three buttons need 3 × 90 + 2 × 8 = 286 to stay in one.
int BotoesFormaPagamentoWidget::linhasPara(int botoes, int largura) {
    const bool umaLinha = botoes * kLarguraBotao + (botoes - 1) * kEspaco <= largura;
    return umaLinha || botoes <= 2 ? 1 : 2;
}

void BotoesFormaPagamentoWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The rows change with the width the page's layout has just given: placed at once, as a
    // grid left in the other shape until a later turn is drawn, and tapped, in between.
    if (distribuir()) grade_->activate();
}

bool BotoesFormaPagamentoWidget::distribuir() {
    const int n = static_cast<int>(botoes_.size());
    if (n == 0) return false;
    const int novas = linhasPara(n, contentsRect().width());
    // The count starts at 0 and linhasPara answers 1 or 2, so the first call places the buttons
    // whatever the width.
    if (novas == linhas_) return false;
    linhas_ = novas;
    // This only takes the buttons out of the grid; they remain children of the bar and are added
    // again below.
    for (ShortcutButton* b : botoes_) grade_->removeWidget(b);
    // A grid keeps its columns' stretch after they are emptied. Three buttons going from one row
    // to two use only two columns, and the third would otherwise go on taking a share of the
    // width.
    for (int c = 0; c < grade_->columnCount(); ++c) grade_->setColumnStretch(c, 0);
    if (linhas_ == 1) {
        for (int i = 0; i < n; ++i) {
            grade_->addWidget(botoes_[i], 0, i);
            grade_->setColumnStretch(i, 1);
        }
        return true;
    }
    // Two rows: the first two side by side, the others sharing the second row's width.
    const int abaixo = n - 2;
    const int colunas = 2 * abaixo;  // a common multiple of 2 and the buttons below
    // With four buttons there are 4 columns and each button spans two. With three there are 2
    // columns: the upper buttons span one each and the lower one spans both. Two rows occur only
    // with more than two buttons, so there is at least one below and the column count is never 0.
    for (int i = 0; i < 2; ++i) grade_->addWidget(botoes_[i], 0, i * (colunas / 2), 1, colunas / 2);
    for (int i = 0; i < abaixo; ++i) grade_->addWidget(botoes_[2 + i], 1, i * 2, 1, 2);
    for (int c = 0; c < colunas; ++c) grade_->setColumnStretch(c, 1);
    return true;
}
