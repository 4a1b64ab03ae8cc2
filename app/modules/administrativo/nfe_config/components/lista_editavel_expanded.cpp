/*
 * Provides what the editable list sections of the settings form have in common: the folding tile,
 * the row holder, the row layout and the confirmed removal. A derived panel places linhas() and
 * its add button in the tile, then calls limparLinhas() and adicionarLinha() whenever its entries
 * change. The entries themselves stay with the controller; rows only carry the callbacks that open
 * or remove them.
 */
#include "app/modules/administrativo/nfe_config/components/lista_editavel_expanded.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/components/icons/app_icons.h"

ListaEditavelExpanded::ListaEditavelExpanded(std::shared_ptr<NfeConfigController> controller,
                                             const ExpansionTileDefaultOptions& options,
                                             ListaEditavelLinhasEstilo estilo, QWidget* parent)
    : QFrame(parent), controller_(std::move(controller)), estilo_(std::move(estilo)) {
    tile_ = new ExpansionTileDefault(options);
    // Created without a parent: it belongs to no layout until the derived panel adds linhas() to
    // the tile.
    linhas_ = new QWidget;
    linhasLayout_ = new QVBoxLayout(linhas_);
    linhasLayout_->setContentsMargins(0, 0, 0, 0);
    linhasLayout_->setSpacing(estilo_.espacamento);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(tile_);
}

QPushButton* ListaEditavelExpanded::criarBotaoAdicionar(const QString& texto, std::function<void()> adicionar) {
    ButtonWidgetOptions botao;
    botao.iconWidget = AppIcons::add(20, Qt::white);
    botao.key = texto;
    return new ButtonWidget(std::move(adicionar), texto, botao);
}

// takeAt() detaches the layout item but frees neither it nor its widget, so both are deleted here.
// Deletion is immediate, and the loop ends when the layout is empty and takeAt(0) returns null.
void ListaEditavelExpanded::limparLinhas() {
    while (QLayoutItem* item = linhasLayout_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

void ListaEditavelExpanded::adicionarLinha(const QString& chave, const QString& chaveExcluir,
                                           const std::function<void(QHBoxLayout*)>& conteudo,
                                           std::function<void()> editar, std::function<void()> remover) {
    auto* linha = new QToolButton;
    linha->setObjectName(chave);
    linha->setAutoRaise(true);
    linha->setCursor(Qt::PointingHandCursor);
    linha->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    linha->setMinimumHeight(estilo_.altura);
    linha->setStyleSheet(estilo_.folhaDeEstilo);
    auto* row = new QHBoxLayout(linha);
    row->setContentsMargins(16, 4, 8, 4);
    // Has to run before the remove button is created, so that the button ends up last in the row,
    // and before the labels are searched, so that they are found.
    conteudo(row);
    // The row takes the clicks that land on its texts.
    for (QLabel* label : linha->findChildren<QLabel*>()) label->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* excluir = new QToolButton;
    excluir->setObjectName(QStringLiteral("Excluir ") + chaveExcluir);
    excluir->setToolTip(QStringLiteral("Excluir"));
    excluir->setAutoRaise(true);
    excluir->setIcon(QIcon(AppIcons::remove(22, QColor(0xd3, 0x2f, 0x2f))));
    excluir->setCursor(Qt::PointingHandCursor);
    row->addWidget(excluir);
    connect(linha, &QToolButton::clicked, this, std::move(editar));
    connect(excluir, &QToolButton::clicked, this, std::move(remover));
    linhasLayout_->addWidget(linha);
}

// Turning emission off forces the section open before it could stay folded with its toggle
// disabled; turning it on again only frees the toggle and leaves the section open.
void ListaEditavelExpanded::aplicarEmissao(bool emissao, QPushButton* adicionar) {
    adicionar->setEnabled(emissao);
    tile_->setToggleEnabled(emissao);
    if (!emissao) tile_->setExpanded(true);
}

QCoro::Task<> ListaEditavelExpanded::confirmarRemocao(QString pergunta, std::function<void()> remover) {
    // The panel may be destroyed while the question is open, so it is checked through this pointer
    // before anything else is touched.
    QPointer<ListaEditavelExpanded> self(this);
    ConfirmDialogOptions opcoes;
    opcoes.textConfirmButton = QStringLiteral("EXCLUIR");
    const bool confirmado = co_await ConfirmDialog::confirm(this, QString(), pergunta, opcoes);
    if (!self || !confirmado) co_return;
    try {
        // The row's click handler drops the task, so an exception leaving this coroutine would
        // reach nobody; it is shown here instead.
        remover();
    } catch (...) {
        ErrorDialog::show(self, std::current_exception());
    }
}
