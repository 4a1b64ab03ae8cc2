/*
 * Shows the log as a searchable list with a filter panel, fixed beside the list in landscape and a
 * sliding-in-place drawer over it in portrait. Applied filters go to `carregar`, which reads on a
 * worker and hands the rows to the controller; typed text goes to the controller's search. The
 * controller's change signal then picks between the list and the empty notice. `dispor` alone
 * places the panel, so whatever changes the size or the drawer's state must call it.
 */
#include "app/modules/administrativo/operadores/submodules/log_autenticacao/pages/log_autenticacao_page.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/administrativo/operadores/submodules/log_autenticacao/components/log_autenticacao_model.h"
#include "app/modules/administrativo/operadores/submodules/log_autenticacao/components/log_item_delegate.h"
#include "app/modules/administrativo/operadores/submodules/log_autenticacao/components/menu_filtro_log_autenticacao.h"
#include "app/shared/components/app_bar/app_bar_controller.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/app_bar/search_bar_widget.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"

namespace log_autenticacao_page {
constexpr int kLarguraFiltros = 360;
}  // namespace log_autenticacao_page

LogAutenticacaoPage::LogAutenticacaoPage(std::shared_ptr<LogAutenticacaoController> controller, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("LogAutenticacaoPage"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#LogAutenticacaoPage { background: %1; }").arg(AppTheme::background().name()));
    setFocusPolicy(Qt::StrongFocus);

    botaoFiltros_ = AppBarWidget::iconButton(AppIcons::filter(24, Qt::black), QStringLiteral("Filtros"),
                                             QStringLiteral("BtnFiltros"));
    connect(botaoFiltros_, &QToolButton::clicked, this, [this] { abrirGaveta(!gavetaAberta_); });
    SearchBarOptions barra;
    barra.actions = {botaoFiltros_};
    busca_ = new SearchBarWidget(
        QStringLiteral("Registro de autorizações"), QStringLiteral("Digite para buscar"),
        [c = controller_](const std::optional<QString>& texto) { c->setSearch(texto.value_or(QString())); }, barra);

    corpo_ = new QStackedWidget;
    auto* vazio = new QLabel(QStringLiteral("Nenhum registro encontrado."));
    vazio->setObjectName(QStringLiteral("LogAutenticacaoVazio"));
    vazio->setAlignment(Qt::AlignCenter);
    vazio->setStyleSheet(QStringLiteral("color: %1; font-size: 16px;").arg(AppTheme::muted().name()));
    // The notice must be added before the list: `atualizar` selects them as index 0 and 1.
    corpo_->addWidget(vazio);
    lista_ = new QListView;
    lista_->setObjectName(QStringLiteral("LogAutenticacaoLista"));
    // Holds because `LogItemDelegate` gives every row the same height, and spares the view from
    // measuring each one.
    lista_->setUniformItemSizes(true);
    lista_->setSelectionMode(QAbstractItemView::NoSelection);
    // The list never takes the focus, so a click on it does not draw keys away from the page's
    // `keyPressEvent`.
    lista_->setFocusPolicy(Qt::NoFocus);
    lista_->setFrameShape(QFrame::NoFrame);
    model_ = new LogAutenticacaoModel(controller_, this);
    lista_->setModel(model_);
    lista_->setItemDelegate(new LogItemDelegate(lista_));
    corpo_->addWidget(lista_);

    filtros_ = new MenuFiltroLogAutenticacao(controller_, [this](const FiltroRegistrosAutenticacao& f) { carregar(f); });
    // A child of the page but in none of its layouts; it has no place until `dispor` sets its
    // geometry.
    gaveta_ = new QFrame(this);
    gaveta_->setObjectName(QStringLiteral("LogAutenticacaoFiltros"));
    gaveta_->setStyleSheet(QStringLiteral("#LogAutenticacaoFiltros { background: white; border-left: 1px solid %1; }")
                               .arg(AppTheme::lightGrey().name()));
    auto* gavetaLayout = new QVBoxLayout(gaveta_);
    gavetaLayout->setContentsMargins(0, 0, 0, 0);
    gavetaLayout->addWidget(filtros_);

    auto* linha = new QHBoxLayout;
    linha->setContentsMargins(0, 0, 0, 0);
    linha->setSpacing(0);
    linha->addWidget(corpo_, 1);
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    coluna->addWidget(busca_);
    coluna->addLayout(linha, 1);
    gaveta_->setFixedWidth(log_autenticacao_page::kLarguraFiltros);

    connect(controller_.get(), &LogAutenticacaoController::logsDisplayChanged, this, &LogAutenticacaoPage::atualizar);
    // Typing goes to the page whenever the search field lets the focus go.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* depois) {
        // Focus moving to another widget inside the page, such as a filter field, is left there.
        if (antes == busca_->field() && (!depois || !isAncestorOf(depois))) setFocus(Qt::OtherFocusReason);
    });
    atualizar();
}

void LogAutenticacaoPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    dispor();
    setFocus(Qt::OtherFocusReason);
    // Put off until control returns to the event loop, so that the orientation is asked after the
    // pending layout work. In portrait the page thus opens with the filters showing.
    QTimer::singleShot(0, this, [this] {
        if (retrato()) abrirGaveta(true);
    });
}

void LogAutenticacaoPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    dispor();
}

// Tells whether the panel can be seen, not the value of `gavetaAberta_`: in landscape it is
// visible even with that flag false.
bool LogAutenticacaoPage::gavetaAberta() const { return gaveta_->isVisible(); }

void LogAutenticacaoPage::dispor() {
    const int topo = busca_->height();
    const int largura = log_autenticacao_page::kLarguraFiltros;
    botaoFiltros_->setVisible(retrato());
    // The close callback only clears the flag and lays out again, so in landscape it leaves the
    // panel in place.
    filtros_->setOrientation(retrato() ? FiltrosWidget::Orientation::portrait : FiltrosWidget::Orientation::landscape,
                             [this] { abrirGaveta(false); });
    const bool visivel = !retrato() || gavetaAberta_;
    // A page 1000 wide puts the panel at x = 640, and in landscape the list's right margin of 360
    // ends it at the same point. In portrait the margin is 0 and the panel, raised, covers part of
    // the list.
    gaveta_->setGeometry(width() - largura, topo, largura, height() - topo);
    gaveta_->setVisible(visivel);
    gaveta_->raise();
    // The list leaves room for the panel that stands beside it.
    corpo_->setContentsMargins(0, 0, retrato() ? 0 : largura, 0);
}

void LogAutenticacaoPage::abrirGaveta(bool aberta) {
    gavetaAberta_ = aberta;
    dispor();
}

// The filter is taken by value because the coroutine outlives the call, and a reference could
// dangle after the first suspension.
QCoro::Task<> LogAutenticacaoPage::carregar(FiltroRegistrosAutenticacao filtro) {
    QPointer<LogAutenticacaoPage> self(this);
    // A share of its own keeps the controller alive through the read, even if the page is closed
    // meanwhile.
    auto c = controller_;
    // Only the read runs on the worker; the rows change here, on the page's thread.
    std::function<QList<RegistroAutenticacaoDto>()> ler = [c, filtro, negadas = c->mostrarTentativasNegadas()] {
        return c->ler(filtro, negadas);
    };
    UltimaConsulta::Resposta<QList<RegistroAutenticacaoDto>> lidos = co_await consultas_.executar(std::move(ler));
    // Left behind by filters applied after it, whose read lists instead.
    if (!self || lidos.substituida) co_return;
    if (lidos.falha) {
        // The rows of the last load are still in the controller, and they stay on screen behind
        // the error.
        atualizar();
        co_await ErrorDialog::show(self, lidos.falha);
        co_return;
    }
    c->aplicar(std::move(*lidos.valor));
    atualizar();
}

void LogAutenticacaoPage::atualizar() { corpo_->setCurrentIndex(controller_->quantidadeExibida() == 0 ? 0 : 1); }

void LogAutenticacaoPage::keyPressEvent(QKeyEvent* event) {
    AppBarController* barra = busca_->appBarController();
    const QString atual = barra->lastValue().value_or(QString());
    if (event->key() == Qt::Key_Backspace) {
        // "cai" becomes "ca". With nothing but blanks there is nothing to remove, yet the key
        // still counts as handled.
        if (!atual.trimmed().isEmpty()) barra->add(atual.left(atual.size() - 1));
        return;
    }
    const QString texto = event->text();
    // Each key sends the whole new text: "ca" and then "i" gives "cai". Keys without printable
    // text, such as Enter or the arrows, go on to the base class.
    if (!texto.isEmpty() && texto.at(0).isPrint()) {
        barra->add(atual + texto);
        return;
    }
    QWidget::keyPressEvent(event);
}
