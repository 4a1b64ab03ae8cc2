/*
 * Builds a collapsible card with one row for each of three alerts and a badge with the total. The
 * rows are created once in the constructor; refresh() then only changes texts and visibility from
 * the controller's counts, at construction and on each changed signal. carregar() asks the
 * controller to load the counts, and a click on a row goes through abrir(), which opens that row's
 * path and sends a failure either to a dialog or to the log.
 */
#include "app/modules/dashboard/components/dashboard_alertas.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/dashboard/components/expansion_tile_default.h"
#include "app/modules/dashboard/controllers/dashboard_alertas_controller.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/router/routing.h"
#include "app/shared/utils/logger.h"
#include "app/shared/utils/perform_action.h"

namespace dashboard_alertas {

// One alert row: its title, the noun in both numbers, and the controller getter that supplies its
// count. Holding the getter as a member pointer lets refresh() treat the rows in a single loop.
struct Alerta {
    const char* titulo;
    const char* singular;
    const char* plural;
    std::optional<qint64> (DashboardAlertasController::*quantidade)() const;
};
// The position in this table is shared with caminhos and linhas_, and the click handler singles
// out index 1 for its error handling. Reordering or adding an entry means changing all of these
// together, along with the loop bounds of 3.
const Alerta kAlertas[3] = {
    {"Estoque mínimo", "Produto", "Produtos", &DashboardAlertasController::qtdEstoqueMinimo},
    {"Notas pendentes", "Nota", "Notas", &DashboardAlertasController::qtdNotasOffline},
    {"NCM inválido", "Produto", "Produtos", &DashboardAlertasController::qtdProdutosNcmInvalido},
};

}  // namespace dashboard_alertas

DashboardAlertas::DashboardAlertas(std::shared_ptr<DashboardAlertasController> controller, DashboardAbrirRota abrirRota,
                                   QWidget* parent)
    : QFrame(parent), controller_(std::move(controller)), abrirRota_(std::move(abrirRota)) {
    setObjectName(QStringLiteral("DashboardAlertas"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QFrame#DashboardAlertas { background: %1; border-radius: 16px; }")
                      .arg(AppTheme::surface().name()));
    const AppTheme::Colors& colors = AppTheme::current().colors();

    ExpansionTileDefaultOptions options;
    options.icon = AppIcons::notificationsOutline(24, AppTheme::onSurface());
    options.title = QStringLiteral("Alertas");
    // The card starts in the state kept by the controller, which the header's click handler below
    // writes back.
    options.initiallyExpanded = controller_->expandido();
    options.key = QStringLiteral("Alertas");
    tile_ = new ExpansionTileDefault(options);
    badge_ = new QLabel;
    badge_->setObjectName(QStringLiteral("Alertas badge"));
    badge_->setAlignment(Qt::AlignCenter);
    // A radius of 9 is half the height of 18, so a single digit sits in a circle; longer numbers
    // widen the badge into a pill, with 5 pixels of padding on each side.
    badge_->setFixedHeight(18);
    badge_->setMinimumWidth(18);
    badge_->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: 9px; font-size: 11px; padding: 0 5px;")
                              .arg(colors.primary.name(), colors.fontInPrimary.name()));
    tile_->setTitleTrailing(badge_);

    // Same order as kAlertas. The array is local to the constructor, so each click handler
    // captures its own copy of the path.
    const QString caminhos[3] = {
        route().module(QStringLiteral("relatorios")).page(QStringLiteral("estoque_minimo")).to(),
        route().module(QStringLiteral("configuracoes")).page(QStringLiteral("nota_fiscal_pendente")).page(QStringLiteral("by_serie")).to(),
        route().module(QStringLiteral("configuracoes")).page(QStringLiteral("ncm_produtos_invalidos")).to(),
    };
    for (int i = 0; i < 3; ++i) {
        const QString titulo = QString::fromUtf8(dashboard_alertas::kAlertas[i].titulo);
        auto* botao = new QToolButton;
        // The title doubles as the object name, and linha() finds the row by it.
        botao->setObjectName(titulo);
        botao->setAutoRaise(true);
        botao->setCursor(Qt::PointingHandCursor);
        botao->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        auto* linha = new QHBoxLayout(botao);
        linha->setContentsMargins(24, 8, 24, 8);
        linha->setSpacing(12);
        auto* ponto = new QLabel;
        ponto->setFixedSize(8, 8);
        ponto->setStyleSheet(QStringLiteral("background: %1; border-radius: 4px;").arg(colors.primary.name()));
        linha->addWidget(ponto, 0, Qt::AlignVCenter);
        auto* textos = new QVBoxLayout;
        textos->setSpacing(2);
        auto* rotulo = new QLabel(titulo);
        rotulo->setStyleSheet(QStringLiteral("font-size: 14px;"));
        auto* quantidade = new QLabel;
        quantidade->setObjectName(titulo + QStringLiteral(" quantidade"));
        quantidade->setStyleSheet(QStringLiteral("font-size: 14px; font-weight: 600;"));
        textos->addWidget(rotulo);
        textos->addWidget(quantidade);
        linha->addLayout(textos, 1);
        // The labels cover the button, so they pass mouse events through and the click reaches the
        // button beneath.
        for (QLabel* label : {ponto, rotulo, quantidade}) label->setAttribute(Qt::WA_TransparentForMouseEvents);
        // A QToolButton computes its size hint from its own text and icon and ignores a layout
        // placed inside it. The height is therefore taken from the layout, after the labels have
        // been added; otherwise the row would be too low for its two lines.
        botao->setMinimumHeight(linha->sizeHint().height());
        tile_->addChild(botao);
        // A failure to open the pending documents only goes to the log, as an uncaught error
        // would; the two lists show theirs over the home screen.
        connect(botao, &QToolButton::clicked, this, [this, caminho = caminhos[i], erroNoDialogo = i != 1] {
            performAction([this, caminho, erroNoDialogo] { abrir(caminho, erroNoDialogo); });
        });
        linhas_[i] = {botao, quantidade};
    }
    // The header is looked up by object name, so this text has to match the name the tile gives
    // it. If nothing is found, connect only warns and the expanded state is no longer stored.
    connect(tile_->findChild<QToolButton*>(QStringLiteral("Alertas header")), &QToolButton::clicked, this,
            [this] { controller_->setExpandido(tile_->isExpanded()); });

    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->addWidget(tile_);

    connect(controller_.get(), &DashboardAlertasController::changed, this, &DashboardAlertas::refresh);
    refresh();
}

// Finds a row by its exact title, for example "Notas pendentes". Returns nullptr for an unknown
// title; a row hidden by refresh() is still returned.
QToolButton* DashboardAlertas::linha(const QString& titulo) const {
    for (const Linha& l : linhas_)
        if (l.botao->objectName() == titulo) return l.botao;
    return nullptr;
}

// Hides the whole card when the controller's total is not positive, and each row whose own count
// is zero.
void DashboardAlertas::refresh() {
    const int qtd = controller_->qtd();
    setVisible(qtd > 0);
    badge_->setText(QString::number(qtd));
    for (int i = 0; i < 3; ++i) {
        const dashboard_alertas::Alerta& alerta = dashboard_alertas::kAlertas[i];
        // A count without a value is treated as 0. With counts of 3, none and 1, the first and
        // third rows show and the second is hidden.
        const qint64 quantidade = (controller_.get()->*alerta.quantidade)().value_or(0);
        linhas_[i].botao->setVisible(quantidade > 0);
        linhas_[i].quantidade->setText(DashboardAlertasController::descricaoQuantidade(
            quantidade, QString::fromUtf8(alerta.singular), QString::fromUtf8(alerta.plural)));
    }
}

// Starts the load and writes a failure to the log without telling the user. The local copy of the
// controller keeps it alive if the card is destroyed during the wait, and no member is used
// afterwards.
QCoro::Task<> DashboardAlertas::carregar() {
    std::shared_ptr<DashboardAlertasController> controller = controller_;
    try {
        QCoro::Task<> lendo = controller->load();
        co_await std::move(lendo);
    } catch (const std::exception& error) {
        Logger::saveLogFile(error, QStringLiteral("Alertas do início"), true);
    }
}

// The path is taken by value because a coroutine keeps its parameters in its own frame; a
// reference could dangle once the click handler has returned.
QCoro::Task<> DashboardAlertas::abrir(QString caminho, bool erroNoDialogo) {
    QCoro::Task<> aberta = abrirRota_(caminho, {});
    if (erroNoDialogo) {
        QCoro::Task<> mostrando = ErrorDialog::showingFailure(this, std::move(aberta));
        co_await std::move(mostrando);
        co_return;
    }
    // Nothing after this wait touches the card, so the log branch can finish even if the card has
    // been destroyed meanwhile.
    try {
        co_await std::move(aberta);
    } catch (const std::exception& falha) {
        Logger::saveLogFile(falha);
    }
}
