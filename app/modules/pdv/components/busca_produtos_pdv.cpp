/*
 * Switches between a search field and a row with the search button, quantity chip and grid or list
 * choice, following the controller's state. Typed text goes to the controller after a short delay,
 * and refresh brings the controller's own changes back into the field. entregue_ keeps the last
 * text exchanged, which lets refresh tell a change made by the controller from the field's own
 * text coming back. Actions that may wait or fail run through AcaoPdv.
 */
#include "app/modules/pdv/components/busca_produtos_pdv.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "app/modules/pdv/components/acao_pdv.h"
#include "app/modules/pdv/pdv_controller.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/dialogs/informar_quantidade_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/time/app_timer.h"

namespace {

// Enter waits as long as typing does, so the text typed just before it is due at the controller
// first.
constexpr int kEntregaBuscaMs = 350;

// Empty text is refused explicitly, since all_of is true for an empty range and a lone "*" would
// then count as a quantity.
bool soDigitosBuscaPdv(const QString& texto) {
    return !texto.isEmpty() && std::all_of(texto.cbegin(), texto.cend(), [](QChar c) { return c.isDigit(); });
}

QToolButton* segmentoBuscaPdv(const QPixmap& icone, const QString& dica, const QString& chave, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setObjectName(chave);
    b->setIcon(icone);
    b->setIconSize(QSize(20, 20));
    b->setToolTip(dica);
    b->setCheckable(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedSize(40, 34);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

}  // namespace

// The controller may be null: the bar is then built without following anything, and its handlers
// return without acting.
BuscaProdutosPdv::BuscaProdutosPdv(PdvController* controller, QWidget* parent)
    : QWidget(parent), controller_(controller) {
    setObjectName(QStringLiteral("BuscaProdutosPdv"));
    setFixedHeight(56);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(8, 4, 12, 4);

    linhaBusca_ = new QWidget(this);
    auto* busca = new QHBoxLayout(linhaBusca_);
    busca->setContentsMargins(0, 0, 0, 0);
    QToolButton* fechar = AppBarWidget::iconButton(AppIcons::close(22, AppTheme::onSurface()), QStringLiteral("Limpar"),
                                                   QStringLiteral("Btn limpar busca"), linhaBusca_);
    fechar->setFocusPolicy(Qt::NoFocus);
    connect(fechar, &QToolButton::clicked, this, &BuscaProdutosPdv::limpar);
    campo_ = new QLineEdit(linhaBusca_);
    campo_->setObjectName(QStringLiteral("TextField busca produto"));
    campo_->setPlaceholderText(QStringLiteral("Busque um produto"));
    campo_->setStyleSheet(QStringLiteral("QLineEdit { border: none; border-bottom: 1px solid %1; background: transparent;"
                                         " font-size: 16px; padding: 6px 2px; }"
                                         "QLineEdit:focus { border-bottom: 2px solid %2; }")
                              .arg(AppTheme::lightGrey().name(), AppTheme::current().colors().primary.name()));
    // textEdited fires for the user's edits only, not for setText, so text written by refresh is
    // not sent back as if it had been typed.
    connect(campo_, &QLineEdit::textEdited, this, &BuscaProdutosPdv::aoMudarTexto);
    connect(campo_, &QLineEdit::returnPressed, this, &BuscaProdutosPdv::aoEnviar);
    busca->addWidget(fechar);
    busca->addWidget(campo_, 1);
    outer->addWidget(linhaBusca_, 1);

    linhaAcoes_ = new QWidget(this);
    auto* acoes = new QHBoxLayout(linhaAcoes_);
    acoes->setContentsMargins(0, 0, 0, 0);
    acoes->setSpacing(0);
    QToolButton* buscar = AppBarWidget::iconButton(AppIcons::search(22, AppTheme::onSurface()),
                                                   QStringLiteral("Buscar produto"), QStringLiteral("Btn buscar produto"),
                                                   linhaAcoes_);
    buscar->setFocusPolicy(Qt::NoFocus);
    connect(buscar, &QToolButton::clicked, this, &BuscaProdutosPdv::abrirBusca);
    acoes->addWidget(buscar);
    acoes->addStretch(1);
    chipQuantidade_ = new QPushButton(linhaAcoes_);
    chipQuantidade_->setObjectName(QStringLiteral("Chip quantidade"));
    chipQuantidade_->setFocusPolicy(Qt::NoFocus);
    chipQuantidade_->setMinimumWidth(18);
    // Its rounding needs the height it is drawn at: a radius past half the height is dropped.
    chipQuantidade_->setFixedHeight(28);
    chipQuantidade_->setCursor(Qt::PointingHandCursor);
    connect(chipQuantidade_, &QPushButton::clicked, this, &BuscaProdutosPdv::informarQuantidade);
    acoes->addWidget(chipQuantidade_);
    acoes->addSpacing(12);
    grade_ = segmentoBuscaPdv(AppIcons::blocks(20, AppTheme::onSurface()), QStringLiteral("Produtos em grade"),
                              QStringLiteral("Btn produtos em grade"), linhaAcoes_);
    lista_ = segmentoBuscaPdv(AppIcons::contentPaste(20, AppTheme::onSurface()), QStringLiteral("Produtos em lista"),
                              QStringLiteral("Btn produtos em lista"), linhaAcoes_);
    const QString segmentos = QStringLiteral(
        "QToolButton { border: 1px solid %1; background: white; }"
        "QToolButton:checked { background: %2; }");
    // The translucent tint has to be written with HexArgb below; the plain colour name would drop
    // the alpha and paint the checked segment solid.
    QColor tinta = AppTheme::current().colors().primary;
    tinta.setAlphaF(0.18);
    grade_->setStyleSheet(segmentos.arg(AppTheme::lightGrey().name(), tinta.name(QColor::HexArgb)) +
                          QStringLiteral("QToolButton { border-top-left-radius: 17px; border-bottom-left-radius: 17px; }"));
    // No left border here, as the grid button's right border already draws the line between the
    // two halves.
    lista_->setStyleSheet(segmentos.arg(AppTheme::lightGrey().name(), tinta.name(QColor::HexArgb)) +
                          QStringLiteral("QToolButton { border-top-right-radius: 17px; border-bottom-right-radius: 17px; border-left: none; }"));
    // A click toggles a checkable button by itself. refresh then sets both from the controller, so
    // clicking the layout already in use leaves it checked instead of leaving neither.
    connect(grade_, &QToolButton::clicked, this, [this] {
        if (controller_) controller_->alterarLayoutProdutos(true);
        refresh();
    });
    connect(lista_, &QToolButton::clicked, this, [this] {
        if (controller_) controller_->alterarLayoutProdutos(false);
        refresh();
    });
    acoes->addWidget(grade_);
    acoes->addWidget(lista_);
    outer->addWidget(linhaAcoes_, 1);

    if (controller_) {
        connect(controller_, &ObservableStore::changed, this, &BuscaProdutosPdv::refresh);
        connect(controller_, &PdvController::removerFocoBusca, campo_, &QWidget::clearFocus);
    }
    refresh();
}

// Runs on every change of the controller and after a layout click, so it must be able to run
// repeatedly: everything shown is derived again from the controller's state.
void BuscaProdutosPdv::refresh() {
    if (!controller_) return;
    const bool mostrar = controller_->showTextFieldBuscaProduto();
    linhaBusca_->setVisible(mostrar);
    // In self-service the actions stay hidden even with the search closed, so then neither row
    // shows.
    linhaAcoes_->setVisible(!mostrar && !controller_->isAutoatendimento());
    // The counter changed its search on its own (the page's typing, a quantity, an item
    // added): the field follows it, with the cursor at the end.
    if (controller_->textoPesquisa() != entregue_) {
        entregue_ = controller_->textoPesquisa();
        // Text that already matches is left alone, because setting it again would move the user's
        // cursor.
        if (campo_->text() != entregue_) {
            campo_->setText(entregue_);
            campo_->setCursorPosition(static_cast<int>(entregue_.size()));
        }
    }
    const qint64 quantidade = controller_->quantidadeItemAInserir();
    chipQuantidade_->setText(QString::number(quantidade) + QLatin1Char('x'));
    const AppTheme::Colors& cores = AppTheme::current().colors();
    chipQuantidade_->setProperty("forte", quantidade >= 2);
    chipQuantidade_->setStyleSheet(
        quantidade >= 2 ? QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 14px;"
                                         " padding: 4px 12px; font-weight: bold; font-size: 15px; }")
                              .arg(cores.primary.name(), cores.fontInPrimary.name())
                        : QStringLiteral("QPushButton { background: rgba(0,0,0,18); color: %1; border: none;"
                                         " border-radius: 14px; padding: 4px 12px; font-size: 15px; }")
                              .arg(AppTheme::muted().name()));
    // Both buttons are set from the same value, one negated, which keeps exactly one of them
    // checked.
    grade_->setChecked(controller_->exibirProdutosEmGrid());
    lista_->setChecked(!controller_->exibirProdutosEmGrid());
}

// The flag is set before the focus because the field's row stays hidden until refresh sees it. The
// cursor goes to the end so typing continues any text already there.
void BuscaProdutosPdv::abrirBusca() {
    if (!controller_) return;
    controller_->setShowTextFieldBuscaProduto(true);
    campo_->setFocus(Qt::OtherFocusReason);
    campo_->setCursorPosition(static_cast<int>(campo_->text().size()));
}

// Handles the quantity shortcut or schedules the text as a search. For "12*" the controller's text
// is still "12", all digits, and the new text ends in "*": "12" goes to the shortcut at once, and
// the text with the asterisk is not scheduled as a search.
void BuscaProdutosPdv::aoMudarTexto(const QString& texto) {
    if (!controller_) return;
    if (soDigitosBuscaPdv(controller_->textoPesquisa()) && texto.endsWith(QLatin1Char('*'))) {
        const QString digitos = controller_->textoPesquisa();
        // The action can resume after this bar or the controller has gone, so it holds a guarded
        // pointer instead of reaching through this.
        QPointer<PdvController> c = controller_;
        AcaoPdv::executar(this, [c, digitos]() -> QCoro::Task<> {
            if (!c) co_return;
            QCoro::Task<> quantidade = c->informarQuantidadeComAtalho(digitos);
            co_await std::move(quantidade);
        });
        return;
    }
    AppTimer::singleShot(kEntregaBuscaMs, this, [this, texto] {
        if (!controller_) return;
        // Must be set before the controller is told. Its change runs refresh, which would
        // otherwise see an unknown text and write it into the field: with "a" being delivered
        // while the user already has "ab", the "b" would be lost.
        entregue_ = texto;
        AcaoPdv::executarAgora(this, [this, texto] { controller_->setTextoPesquisa(texto); });
    });
}

// Enter is handed to the controller after the delay, and the search closes only once that has
// finished. If enterPressed throws, the lines after it are skipped, so the error dialog shows with
// the search still open and its text in place.
void BuscaProdutosPdv::aoEnviar() {
    QPointer<BuscaProdutosPdv> self(this);
    AppTimer::singleShot(kEntregaBuscaMs, this, [self] {
        if (!self || !self->controller_) return;
        QPointer<PdvController> c = self->controller_;
        AcaoPdv::executar(self, [self, c]() -> QCoro::Task<> {
            if (!c) co_return;
            QCoro::Task<> enter = c->enterPressed();
            co_await std::move(enter);
            // Checked again because either object may have been destroyed during the wait.
            if (!self || !c) co_return;
            c->setShowTextFieldBuscaProduto(false);
            self->campo_->clear();
            self->campo_->clearFocus();
        });
    });
}

// Empties the controller's search directly instead of through the typing delay; clearing the field
// with setText emits no textEdited, so it schedules no delivery of its own.
void BuscaProdutosPdv::limpar() {
    if (!controller_) return;
    controller_->setTextoPesquisa(QString());
    entregue_.clear();
    campo_->setText(QString());
    controller_->setShowTextFieldBuscaProduto(false);
    campo_->clearFocus();
}

// The dialog starts from the current quantity. An empty answer, or a controller gone by the time
// it closes, changes nothing.
void BuscaProdutosPdv::informarQuantidade() {
    QPointer<PdvController> c = controller_;
    QPointer<QWidget> self(this);
    AcaoPdv::executar(this, [c, self]() -> QCoro::Task<> {
        if (!c) co_return;
        QCoro::Task<std::optional<double>> dialogo =
            InformarQuantidadeDialog::show(self, 0, static_cast<double>(c->quantidadeItemAInserir()), 1);
        const std::optional<double> quantidade = co_await std::move(dialogo);
        // The counter keeps whole quantities, so a fraction is cut towards zero: 2.9 becomes 2.
        if (c && quantidade) c->setQuantidadeItemAInserir(static_cast<qint64>(std::trunc(*quantidade)));
    });
}
