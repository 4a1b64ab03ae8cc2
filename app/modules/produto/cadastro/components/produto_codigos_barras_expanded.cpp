/*
 * Shows the product's live barcodes as rows inside an expansion tile and lets the operator add,
 * change or remove them. What is shown comes from the controller's product: an edit goes through
 * the controller, then the rows are thrown away and built again from the product. Adding and
 * changing share one coroutine, told apart by whether it receives a barcode. Both coroutines wait
 * on a dialog, so they check that the section still exists before touching it again.
 */
#include "app/modules/produto/cadastro/components/produto_codigos_barras_expanded.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QTransform>
#include <QVBoxLayout>

#include "app/modules/produto/cadastro/components/adicionar_codigo_barras_dialog.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/tappable_frame.h"

ProdutoCodigosBarrasExpanded::ProdutoCodigosBarrasExpanded(std::shared_ptr<ProdutoCadastroController> controller, QWidget* parent)
    : ExpansionTileDefault({// A quarter turn stands its lines upright, as the bars of a code.
                            .icon = AppIcons::densitySmall(24, AppTheme::onSurface()).transformed(QTransform().rotate(90)),
                            .title = QStringLiteral("Códigos de barras"),
                            .leftBorderWidth = 3,
                            .leftBorderColor = AppTheme::lightGrey(),
                            .key = QStringLiteral("Códigos de barras")},
                           parent),
      controller_(std::move(controller)) {
    auto* dica = new QLabel(QStringLiteral("Adicione códigos de barras ao produto, para facilitar a sua inserção no Caixa utilizando "
                                           "um leitor de código de barras ou digitando no campo de busca."));
    dica->setWordWrap(true);
    dica->setFont(AppTheme::current().font(12));
    addChild(dica);
    auto* lista = new QWidget;
    lista_ = new QVBoxLayout(lista);
    lista_->setContentsMargins(0, 0, 0, 0);
    lista_->setSpacing(8);
    addChild(lista);
    auto* adicionar = new QPushButton(QIcon(AppIcons::add(18, AppTheme::current().colors().primary)),
                                      QStringLiteral("Adicionar código de barras"));
    adicionar->setObjectName(QStringLiteral("Btn add"));
    adicionar->setFlat(true);
    connect(adicionar, &QPushButton::clicked, this, [this] { editar(nullptr); });
    auto* linhaBotao = new QWidget;
    auto* botaoLayout = new QHBoxLayout(linhaBotao);
    botaoLayout->setContentsMargins(0, 0, 0, 0);
    botaoLayout->addWidget(adicionar, 0, Qt::AlignLeft);
    addChild(linhaBotao);
    // Comes last because it fills `lista_`, which has to exist by then.
    atualizar();
}

// Reads the layout, not the child widgets, so rows that `atualizar` has taken out but Qt has not
// yet destroyed are not counted.
QList<QWidget*> ProdutoCodigosBarrasExpanded::linhas() const {
    QList<QWidget*> linhas;
    for (int i = 0; i < lista_->count(); ++i)
        if (QWidget* w = lista_->itemAt(i)->widget()) linhas << w;
    return linhas;
}

QWidget* ProdutoCodigosBarrasExpanded::linha(const std::shared_ptr<ProdCodBarrasStore>& codigo) {
    auto* linha = new TappableFrame;
    linha->setObjectName(QStringLiteral("Codigo barras ") + codigo->codigoBarra());
    linha->setProperty("linhaCodigoBarras", true);
    linha->setCursor(Qt::PointingHandCursor);
    // The property selector keeps the grey box on the row itself: QLabel is a QFrame too, so a
    // plain `QFrame` rule would also style the text inside.
    linha->setStyleSheet(QStringLiteral("QFrame[linhaCodigoBarras=\"true\"] { background: #e0e0e0; border-radius: 4px; }"));
    auto* layout = new QHBoxLayout(linha);
    layout->setContentsMargins(16, 4, 4, 4);
    auto* texto = new QLabel(codigo->codigoBarra(), linha);
    // Lets a press on the text fall through to the frame, so the whole row answers the tap and not
    // just its margins.
    texto->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(texto, 1);
    auto* remover = new QToolButton(linha);
    remover->setObjectName(QStringLiteral("Btn remover codigo barras"));
    remover->setIcon(QIcon(AppIcons::remove(22, AppTheme::onSurface())));
    remover->setToolTip(QStringLiteral("Remover"));
    remover->setAutoRaise(true);
    layout->addWidget(remover);
    // The lambda holds its own shared pointer, so the barcode lives as long as the row that shows
    // it. `this->` is needed because the local button hides the method of the same name.
    connect(remover, &QToolButton::clicked, this, [this, codigo] { this->remover(codigo); });
    linha->aoTocar = [this, codigo] { editar(codigo); };
    return linha;
}

QCoro::Task<> ProdutoCodigosBarrasExpanded::editar(std::shared_ptr<ProdCodBarrasStore> codigo) {
    QPointer<ProdutoCodigosBarrasExpanded> self(this);
    // The conditional stands in a statement of its own, outside the `co_await`. When adding,
    // `codigo` is null and only the arm with the empty text may run; the other would dereference
    // it.
    QCoro::Task<std::optional<QString>> dialogo =
        AdicionarCodigoBarrasDialog::show(this, *controller_, codigo ? codigo->codigoBarra() : QString());
    const std::optional<QString> texto = co_await std::move(dialogo);
    // `self` turns null if the section was destroyed while the dialog was open; no text means
    // there is nothing to apply.
    if (!self || !texto) co_return;
    try {
        if (codigo)
            controller_->alterarCodigoBarras(codigo, *texto);
        else
            controller_->adicionarCodigoBarras(*texto);
    } catch (const std::exception& e) {
        ErrorDialog::show(this, e);
    }
    atualizar();
}

QCoro::Task<> ProdutoCodigosBarrasExpanded::remover(std::shared_ptr<ProdCodBarrasStore> codigo) {
    // `codigo` is taken by value, so the barcode stays alive in the coroutine while the question
    // is open, even if its row is rebuilt meanwhile.
    QPointer<ProdutoCodigosBarrasExpanded> self(this);
    ConfirmDialogOptions opcoes;
    opcoes.textConfirmButton = QStringLiteral("DELETAR");
    opcoes.confirmKey = QStringLiteral("Btn deletar codigo barras");
    const QString semTitulo;
    const QString pergunta = QStringLiteral("Deletar código de barras '") + codigo->codigoBarra() + QStringLiteral("'?");
    const bool deletar = co_await ConfirmDialog::confirm(this, semTitulo, pergunta, opcoes);
    if (!self || !deletar) co_return;
    controller_->removerCodigoBarras(codigo);
    atualizar();
}

void ProdutoCodigosBarrasExpanded::atualizar() {
    while (QLayoutItem* item = lista_->takeAt(0)) {
        // Deletion is put off to the event loop because a rebuild can be reached from a row's own
        // click. The layout item is not a QObject and belongs to the caller after `takeAt`, so it
        // is deleted at once.
        if (QWidget* w = item->widget()) w->deleteLater();
        delete item;
    }
    // Removed barcodes may still be in the product's list, marked by a deletion time. With A, B
    // (deleted) and C, two rows appear: A and C.
    for (const auto& codigo : controller_->produto()->codigosBarras())
        if (codigo->dataHoraDeletado().isNull()) lista_->addWidget(linha(codigo));
}
