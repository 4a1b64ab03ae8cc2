/*
 * Creates one card for each controller it is given and arranges the cards either in a grid of two
 * columns or in a single row that scrolls. Each card gets a function that turns its controller's
 * figures into content and another that opens a screen through the route callback or, for the
 * digital account, a web address. Both containers exist from the start, and dispor() moves the
 * same card widgets between them as the window crosses the width limit. It remembers the last
 * arrangement and does nothing while that still holds, so a change in which cards are shown has to
 * clear that memory first.
 */
#include "app/modules/dashboard/components/dashboard_cards.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScroller>
#include <QVBoxLayout>

#include "app/app_controller.h"
#include "app/modules/dashboard/components/dashboard_card_item.h"
#include "app/modules/dashboard/controllers/conta_digital_card_controller.h"
#include "app/modules/dashboard/controllers/totais_caixa_atual_card_controller.h"
#include "app/modules/dashboard/controllers/total_a_receber_card_controller.h"
#include "app/modules/dashboard/controllers/total_vendas_hoje_card_controller.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/filtros/filtro_periodo/filtro_periodo_controller.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/router/routing.h"
#include "app/shared/utils/open_url_utils.h"
#include "pkg_utils/extensions/date_time_extension.h"

namespace dashboard_cards {

// An open session gives only its opening, as in "01/03/26 08:05", and a closed one gives both
// ends, as in "01/03/26 08:05 até 01/03/26 18:30". With neither time there is no session to tell
// of.
QString horarioCaixa(const TotaisCaixaAtualCardController& c) {
    if (c.dataHoraAbertura().isNull() && c.dataHoraFechamento().isNull()) return QStringLiteral("Nenhum caixa aberto");
    QString texto = c.dataHoraAbertura().isNull() ? QString() : DateTimeExtension::formattedOnlyShortDateTime(c.dataHoraAbertura());
    if (!c.dataHoraFechamento().isNull())
        texto += QStringLiteral(" até ") + DateTimeExtension::formattedOnlyShortDateTime(c.dataHoraFechamento());
    return texto;
}

}  // namespace dashboard_cards

DashboardCards::DashboardCards(Controllers controllers, AppController& app, DashboardAbrirRota abrirRota, QWidget* parent)
    : QWidget(parent), controllers_(std::move(controllers)), app_(app), abrirRota_(std::move(abrirRota)) {
    using namespace dashboard_cards;
    setObjectName(QStringLiteral("DashboardCards"));
    // A null controller means no card at all, and card() then returns null for its key. The order
    // of these blocks is the order in which the cards are shown.
    if (controllers_.contaDigital) {
        // The function holds its own shared pointer to the controller, so the figures stay
        // readable for as long as the card keeps the function. Until a balance has been read, both
        // amounts are zero.
        const auto saldo = [c = controllers_.contaDigital] {
            const std::optional<ContaDigitalSaldoDto>& s = c->saldo();
            return DashboardCardItem::Conteudo{s ? s->saldoDisponivel : 0, s ? s->saldoAReceber : 0, QStringLiteral("Disponível"),
                                               QStringLiteral("A receber")};
        };
        cards_ << new DashboardCardItem(controllers_.contaDigital,
                                        {QStringLiteral("ContaDigitalSaldoCard"), QStringLiteral("Conta Digital"),
                                         AppIcons::openInNew(20, AppTheme::onSurface()), true, saldo,
                                         [this] { abrirPainelContaDigital(); }});
    }
    if (controllers_.totalVendasHoje) {
        const auto vendas = [c = controllers_.totalVendasHoje] {
            return DashboardCardItem::Conteudo{c->valorTotal().value_or(0), std::nullopt,
                                               QStringLiteral("Hoje - %1 vendas realizadas").arg(c->quantidade().value_or(0)), {}};
        };
        cards_ << new DashboardCardItem(controllers_.totalVendasHoje,
                                        {QStringLiteral("TotalVendasHojeCard"), QStringLiteral("Vendas"), std::nullopt, false, vendas,
                                         [this] {
                                             // Set before the route is opened, so the report finds
                                             // the flag already in place when it starts.
                                             app_.setRelatorioAbertoPeloDashboard(true);
                                             // A throwaway filter controller works out which value
                                             // stands for today, so the card does not repeat that
                                             // value itself.
                                             FiltroPeriodoController periodo;
                                             periodo.setHoje();
                                             abrir(route().module(QStringLiteral("relatorios")).page(QStringLiteral("vendas")).to(),
                                                   {{QStringLiteral("filtro_periodo"), periodo.periodoSelecionado().value_or(0)}});
                                         }});
    }
    if (controllers_.totaisCaixaAtual) {
        const auto caixa = [c = controllers_.totaisCaixaAtual] {
            return DashboardCardItem::Conteudo{c->valorTotal().value_or(0), std::nullopt, horarioCaixa(*c), {}};
        };
        cards_ << new DashboardCardItem(controllers_.totaisCaixaAtual,
                                        {QStringLiteral("TotaisCaixaAtualCard"), QStringLiteral("Totais em caixa"), std::nullopt, false,
                                         caixa, [this] {
                                             abrir(route()
                                                       .module(QStringLiteral("pdv"))
                                                       .page(QStringLiteral("fechamento_caixa"))
                                                       .page(QStringLiteral("totais_caixa"))
                                                       .to());
                                         }});
    }
    if (controllers_.totalAReceber) {
        const auto receber = [c = controllers_.totalAReceber] {
            return DashboardCardItem::Conteudo{c->valorTotal().value_or(0), std::nullopt,
                                               QStringLiteral("%1 parcelas em aberto").arg(c->numParcelas().value_or(0)), {}};
        };
        cards_ << new DashboardCardItem(controllers_.totalAReceber,
                                        {QStringLiteral("TotalAReceberCard"), QStringLiteral("Total a receber"), std::nullopt, false,
                                         receber, [this] {
                                             app_.setRelatorioAbertoPeloDashboard(true);
                                             abrir(route().module(QStringLiteral("relatorios")).page(QStringLiteral("contas_receber")).to());
                                         }});
    }

    grade_ = new QWidget;
    gradeLayout_ = new QGridLayout(grade_);
    // The home screen's column already stands 16 in from the window: the cards keep to its
    // edges, in line with the pieces under them.
    gradeLayout_->setContentsMargins(0, 0, 0, 0);
    gradeLayout_->setSpacing(12);
    // Equal stretches give both columns the same width, whatever the cards hold.
    gradeLayout_->setColumnStretch(0, 1);
    gradeLayout_->setColumnStretch(1, 1);
    rolagem_ = new QScrollArea;
    rolagem_->setObjectName(QStringLiteral("DashboardCards rolagem"));
    rolagem_->setFrameShape(QFrame::NoFrame);
    rolagem_->setWidgetResizable(true);
    // The row is moved by dragging, through the gesture grabbed on the viewport below, so no bar
    // takes up height.
    rolagem_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rolagem_->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    QScroller::grabGesture(rolagem_->viewport(), QScroller::LeftMouseButtonGesture);
    auto* faixa = new QWidget;
    linha_ = new QHBoxLayout(faixa);
    linha_->setContentsMargins(0, 0, 0, 0);
    linha_->setSpacing(12);
    rolagem_->setWidget(faixa);
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 15, 0, 0);
    coluna->addWidget(grade_);
    coluna->addWidget(rolagem_);
    // Places the cards a first time with whatever width the window has now; resizeEvent() corrects
    // this once the real size is known.
    dispor();
}

// Finds a card by its key, which the card uses as its object name. A card that is hidden for now
// is still found.
DashboardCardItem* DashboardCards::card(const QString& key) const {
    for (DashboardCardItem* c : cards_)
        if (c->objectName() == key) return c;
    return nullptr;
}

void DashboardCards::setValoresOcultos(bool ocultos) {
    for (DashboardCardItem* c : cards_) c->setValoresOcultos(ocultos);
}

void DashboardCards::setExibirContaDigital(bool exibir) {
    if (exibirContaDigital_ == exibir) return;
    exibirContaDigital_ = exibir;
    // The number of columns has not changed, so without this dispor() would return early and the
    // digital-account card would neither appear nor go away.
    disposto_ = false;
    dispor();
}

void DashboardCards::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    dispor();
}

void DashboardCards::dispor() {
    // The window's width decides, not this widget's, so margins around the strip do not shift the
    // limit. At 800 there is one row, at 801 two columns.
    const bool duasColunas = window()->width() > kLarguraDuasColunas;
    if (disposto_ && duasColunas == duasColunas_) return;
    disposto_ = true;
    duasColunas_ = duasColunas;
    QList<DashboardCardItem*> mostrados;
    for (DashboardCardItem* c : cards_) {
        const bool mostrar = c->objectName() != QLatin1String("ContaDigitalSaldoCard") || exibirContaDigital_;
        if (mostrar) mostrados << c;
        else {
            // Taking the card back as a direct child removes it from the layout it was in, so the
            // others close the gap, and it stays owned while hidden.
            c->hide();
            c->setParent(this);
        }
    }
    for (int i = 0; i < mostrados.size(); ++i) {
        DashboardCardItem* c = mostrados[i];
        if (duasColunas_) {
            // Undoes the fixed width of the single row. Without it a card coming back to the grid
            // would stay 220 or 280 wide instead of filling its column.
            c->setMinimumWidth(0);
            c->setMaximumWidth(QWIDGETSIZE_MAX);
            // Adding a widget to a layout takes it out of the one it was in and gives it the new
            // parent. Three cards land at (0,0), (0,1) and (1,0).
            gradeLayout_->addWidget(c, i / 2, i % 2);
        } else {
            c->setFixedWidth(c->larguraNatural());
            linha_->insertWidget(i, c, 0, Qt::AlignTop);
        }
        // An explicit hide() from an earlier pass outlasts the move to a layout, so the card has
        // to be shown again.
        c->show();
    }
    // Drops the stretch left by an earlier pass, or one more would pile up each time. The loop
    // runs backwards because takeAt() shifts the later items, and the item it returns belongs to
    // the caller, hence the delete.
    for (int i = linha_->count() - 1; i >= 0; --i)
        if (linha_->itemAt(i)->spacerItem()) delete linha_->takeAt(i);
    // Added after the cards, so it takes the spare width at the right and keeps them together at
    // the left.
    if (!duasColunas_) linha_->addStretch(1);
    grade_->setVisible(duasColunas_);
    rolagem_->setVisible(!duasColunas_);
    // Fixes the strip at 98 + 20 = 118 high, since a scroll area does not take its height from the
    // cards inside it.
    if (!duasColunas_) rolagem_->setFixedHeight(DashboardCardItem::kAlturaMinima + 20);
}

void DashboardCards::abrir(const QString& caminho, const QVariantMap& argumentos) {
    // The home screen reads every card again once the screen closes; a failure to open is told here.
    QCoro::Task<> aberta = abrirRota_(caminho, argumentos);
    // A task can be moved but not copied, so the dialog helper takes it over together with any
    // failure it carries.
    ErrorDialog::showingFailure(this, std::move(aberta));
}

void DashboardCards::abrirPainelContaDigital() {
    // This runs from a tap, inside Qt's event handling, where an exception must not escape; the
    // failure is shown instead.
    try {
        OpenUrlUtils::open(QUrl(app_.contaDigitalPainelUrl()));
    } catch (const std::exception& falha) {
        ErrorDialog::show(this, falha);
    }
}
