/*
 * Builds the flavour chooser and shows it as a dialog over the sale. The widget keeps no choices
 * of its own: clicks and typing go to the shared controller, whose changed signal runs atualizar,
 * and that reads the state back into title, search field, hint, total and rows. Rows are rebuilt
 * only when the filtered list differs; a change of quantity just refreshes the labels and buttons
 * already there. The static show wraps the widget in a route and a card, and CONFIRMAR runs the
 * controller's save, closing the route only when save reports true.
 */
#include "app/modules/pdv/components/multissabor/informar_produtos_multissabor.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/pdv/components/multissabor/informar_produtos_multissabor_controller.h"
#include "app/modules/produto/components/foto_produto/foto_produto_controller.h"
#include "app/modules/produto/components/foto_produto/foto_produto_widget.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/pop_scope_widget.h"
#include "pkg_utils/extensions/double_extension.h"

namespace {

constexpr int kLadoFotoSabor = 40;

// Picks singular or plural: 1 gives "Escolha até 1 sabor", 3 gives "Escolha até 3 sabores". A
// limit of 0 would read oddly, but atualizar hides the label in that case.
QString dicaLimiteSabores(int limite) {
    return QStringLiteral("Escolha até ") + QString::number(limite) + QStringLiteral(" ") +
           (limite < 2 ? QStringLiteral("sabor") : QStringLiteral("sabores"));
}

}  // namespace

// Both bounds are exclusive and either one is enough: 449 × 800 and 1024 × 399 are full screen,
// 450 × 400 is not.
bool InformarProdutosMultissabor::telaCheia(const QSize& janela) { return janela.width() < 450 || janela.height() < 400; }

InformarProdutosMultissabor::InformarProdutosMultissabor(std::shared_ptr<InformarProdutosMultissaborController> escolha,
                                                         std::shared_ptr<ProdFotoService> fotos, QWidget* parent)
    : QWidget(parent), escolha_(std::move(escolha)), fotos_(std::move(fotos)) {
    setObjectName(QStringLiteral("InformarProdutosMultissaborConteudo"));
    // The widget itself must be able to hold focus, otherwise keyPressEvent would not receive the
    // keys typed while the search is closed.
    setFocusPolicy(Qt::StrongFocus);
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);

    auto* cabecalho = new QHBoxLayout;
    titulo_ = new QLabel(QStringLiteral("Selecione os sabores"), this);
    titulo_->setFont(AppTheme::current().font(18, QFont::Bold));
    busca_ = new QLineEdit(this);
    busca_->setObjectName(QStringLiteral("BuscaProdutoMultissabor"));
    busca_->setPlaceholderText(QStringLiteral("Busque um sabor"));
    alternarBusca_ = AppBarWidget::iconButton(AppIcons::search(22, AppTheme::onSurface()), QStringLiteral("Buscar"),
                                              QStringLiteral("Btn busca sabor"), this);
    cabecalho->addWidget(titulo_, 1);
    cabecalho->addWidget(busca_, 1);
    cabecalho->addWidget(alternarBusca_);
    coluna->addLayout(cabecalho);

    auto* produto = new QLabel(escolha_->prodMultissabor() ? escolha_->prodMultissabor()->descricao : QString(), this);
    produto->setObjectName(QStringLiteral("Descricao multissabor"));
    coluna->addWidget(produto);
    dica_ = new QLabel(this);
    dica_->setObjectName(QStringLiteral("Dica limite sabores"));
    dica_->setProperty("role", QStringLiteral("small"));
    coluna->addWidget(dica_);

    listaSabores_ = new QWidget(this);
    listaSabores_->setObjectName(QStringLiteral("Lista sabores"));
    sabores_ = new QVBoxLayout(listaSabores_);
    sabores_->setContentsMargins(0, 0, 0, 0);
    // The stretch stays the last entry of the layout and pushes the rows to the top;
    // redesenharSabores inserts rows by index, ahead of it.
    sabores_->addStretch(1);
    auto* rolagem = new QScrollArea(this);
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setWidget(listaSabores_);
    rolagem->setMinimumHeight(220);
    coluna->addWidget(rolagem, 1);

    auto* divisor = new QFrame(this);
    divisor->setFrameShape(QFrame::HLine);
    coluna->addWidget(divisor);
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(new QLabel(QStringLiteral("Valor total"), this), 1);
    total_ = new QLabel(this);
    total_->setObjectName(QStringLiteral("Valor total multissabor"));
    total_->setFont(AppTheme::current().font(16, QFont::Bold));
    rodape->addWidget(total_);
    coluna->addLayout(rodape);

    connect(alternarBusca_, &QToolButton::clicked, this, [this] {
        escolha_->setSearch(!escolha_->showTextField());
        if (escolha_->showTextField()) busca_->setFocus();
        else {
            busca_->clear();
            setFocus();
        }
    });
    // textEdited fires only for edits by the user, so the setText and clear calls in this class
    // never start a filter by themselves.
    connect(busca_, &QLineEdit::textEdited, this, [this](const QString& texto) { escolha_->filtrarComDebounce(texto); });
    // The controller is shared and can outlive this widget; passing this as context drops the
    // connection when the widget is destroyed.
    connect(escolha_.get(), &ObservableStore::changed, this, [this] { atualizar(); });
    // Fills the labels and draws the first rows, since the constructor leaves them empty and no
    // change may have been signalled yet.
    atualizar();
}

void InformarProdutosMultissabor::keyPressEvent(QKeyEvent* event) {
    // Typing while the search is closed opens it with what was typed; the list is filtered at
    // the next change typed in it.
    if (busca_->hasFocus()) return QWidget::keyPressEvent(event);
    const QString texto = event->text();
    // With "mar" in the field, Backspace leaves "ma". On a blank field nothing is cut, yet the
    // search still opens.
    if (event->key() == Qt::Key_Backspace) {
        if (!busca_->text().trimmed().isEmpty()) busca_->setText(busca_->text().chopped(1));
    } else if (!texto.isEmpty() && texto.at(0).isPrint()) {
        busca_->setText(busca_->text() + texto);
    } else {
        // Enter and Escape carry control characters and the arrows carry no text, so they end up
        // here and keep their default handling.
        return QWidget::keyPressEvent(event);
    }
    escolha_->setSearch(true);
    busca_->setFocus();
}

void InformarProdutosMultissabor::atualizar() {
    titulo_->setVisible(!escolha_->showTextField());
    busca_->setVisible(escolha_->showTextField());
    alternarBusca_->setIcon(escolha_->showTextField() ? AppIcons::close(22, AppTheme::onSurface())
                                                      : AppIcons::search(22, AppTheme::onSurface()));
    if (!escolha_->showTextField() && !busca_->text().isEmpty()) busca_->clear();
    const int limite = escolha_->limiteSabores();
    dica_->setVisible(limite > 0);
    dica_->setText(dicaLimiteSabores(limite));
    total_->setText(DoubleExtension::money(escolha_->valorTotalMultissabor()));
    // The addresses serve only as identity, in order, and are never dereferenced. An equal list
    // means the rows can stay, so clicking plus or minus does not destroy the button being clicked
    // or reload the photos.
    QList<void*> filtrados;
    for (const auto& s : escolha_->saboresFiltrados()) filtrados << s.get();
    if (filtrados != filtradosDesenhados_) {
        filtradosDesenhados_ = filtrados;
        redesenharSabores();
    }
    // Runs after a rebuild too, because new rows are created with an empty count. Minus needs at
    // least 1 of that flavour, while plus depends on the total over all flavours, so one click can
    // change the state of every row.
    for (QWidget* linha : linhasDesenhadas_) {
        const QString idProduto = linha->property("idProduto").toString();
        const double qtd = escolha_->qtdDoSabor(idProduto);
        if (auto* contagem = linha->findChild<QLabel*>(QStringLiteral("Qtd sabor")))
            contagem->setText(DoubleExtension::numberFormat(qtd));
        if (auto* menos = linha->findChild<QToolButton*>(QStringLiteral("Btn remover sabor"))) menos->setEnabled(qtd >= 1);
        if (auto* mais = linha->findChild<QToolButton*>(QStringLiteral("Btn adicionar sabor")))
            mais->setEnabled(escolha_->podeInserirSabores());
    }
}

void InformarProdutosMultissabor::redesenharSabores() {
    // Deletion waits for the event loop, so a row is not destroyed while one of its own signals
    // may still be running. Clearing the list right after keeps atualizar away from the rows that
    // are on their way out.
    for (QWidget* linha : linhasDesenhadas_) linha->deleteLater();
    linhasDesenhadas_.clear();
    int posicao = 0;
    for (const auto& sabor : escolha_->saboresFiltrados()) {
        auto* linha = new QWidget(listaSabores_);
        linha->setObjectName(QStringLiteral("Sabor ") + sabor->descricao());
        // atualizar finds the quantity of a row through this property, and its label and buttons
        // through their object names; both sides must keep the same strings.
        linha->setProperty("idProduto", sabor->idProduto);
        auto* fila = new QHBoxLayout(linha);
        fila->setContentsMargins(0, 4, 0, 4);
        // The photo is optional: without a photo service the row starts at the texts.
        if (fotos_) {
            auto* foto = new FotoProdutoController(fotos_, QSize(kLadoFotoSabor, kLadoFotoSabor), linha);
            foto->setIdProduto(sabor->idProduto);
            fila->addWidget(new FotoProdutoWidget(foto, kLadoFotoSabor, kLadoFotoSabor, linha));
        }
        auto* textos = new QVBoxLayout;
        auto* descricao = new QLabel(sabor->descricao(), linha);
        descricao->setWordWrap(true);
        textos->addWidget(descricao);
        // The label shows rich text because of the small tag, so the unit's description is escaped
        // to keep its characters from being read as markup.
        auto* preco = new QLabel(DoubleExtension::money(sabor->valorTotalBruto()) + QStringLiteral(" <small>") +
                                     sabor->descricaoUnidade().toHtmlEscaped() + QStringLiteral("</small>"),
                                 linha);
        textos->addWidget(preco);
        fila->addLayout(textos, 1);
        auto* menos = AppBarWidget::iconButton(AppIcons::remove(20, AppTheme::onSurface()), QStringLiteral("Remover"),
                                               QStringLiteral("Btn remover sabor"), linha);
        auto* contagem = new QLabel(linha);
        contagem->setObjectName(QStringLiteral("Qtd sabor"));
        contagem->setMinimumWidth(24);
        contagem->setAlignment(Qt::AlignCenter);
        auto* mais = AppBarWidget::iconButton(AppIcons::add(20, AppTheme::onSurface()), QStringLiteral("Adicionar"),
                                              QStringLiteral("Btn adicionar sabor"), linha);
        fila->addWidget(menos);
        fila->addWidget(contagem);
        fila->addWidget(mais);
        // Each handler holds its own shared pointer to the flavour, which stays valid for as long
        // as the button exists, even if the filtered list changes.
        connect(mais, &QToolButton::clicked, this, [this, sabor] { escolha_->adicionarSabor(sabor); });
        connect(menos, &QToolButton::clicked, this, [this, sabor] { escolha_->removerSabor(sabor); });
        sabores_->insertWidget(posicao++, linha);
        linhasDesenhadas_ << linha;
    }
}

QCoro::Task<> InformarProdutosMultissabor::show(QWidget* context, std::shared_ptr<InformarProdutosMultissaborController> escolha,
                                                std::shared_ptr<ProdFotoService> fotos) {
    auto* conteudo = new InformarProdutosMultissabor(escolha, std::move(fotos));
    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("InformarProdutosMultissabor"));
    // The button handlers can run, or resume after save, when the route has already been
    // destroyed; the guarded pointer then reads as null and they do nothing.
    QPointer<DialogRoute> self(route);
    // Without a host window the dialog takes the normal 500 width. With one of 400 × 700 it
    // becomes full screen, and the card below gets exactly 400 × 700.
    const bool cheia = route->hostWindow() && telaCheia(route->hostWindow()->size());
    DefaultDialogOptions options;
    options.showCancelButton = false;
    options.width = cheia ? route->hostWindow()->width() : 500;
    options.actions = QList<DialogAction>{
        DialogAction::textButton(QStringLiteral("CANCELAR"), QStringLiteral("Btn cancelar"),
                                 [self] {
                                     if (self) self->closeRoute(false);
                                 },
                                 DialogTextButton::Tone::Cancel),
        DialogAction::textButton(QStringLiteral("CONFIRMAR"), QStringLiteral("Btn confirmar"), [self, escolha]() {
            // The coroutine takes its data as parameters, not captures: parameters are copied into
            // its frame and survive the suspension, while captures would belong to a lambda object
            // that is gone by then. This also keeps the controller alive until save ends.
            [](QPointer<DialogRoute> rota, std::shared_ptr<InformarProdutosMultissaborController> e) -> QCoro::Task<> {
                // What save throws, its validation messages included, surfaces at the co_await.
                // The error is shown over the route, which stays open with the choices intact, as
                // it does when save returns false.
                try {
                    QCoro::Task<bool> salvo = e->save();
                    const bool adicionado = co_await std::move(salvo);
                    if (rota && adicionado) rota->closeRoute(true);
                } catch (const std::exception& erro) {
                    if (rota) ErrorDialog::show(rota, erro);
                }
            }(self, escolha);
        })};
    // Must be set before the card is built, since the options are handed to its constructor.
    if (cheia) options.scrollable = false;
    auto* cartao = new DefaultDialog(new PopScopeWidget(conteudo, false), options);
    // Full screen: the card takes the whole window, its actions at the bottom right.
    if (cheia) {
        cartao->setFixedSize(route->hostWindow()->size());
        route->setFullWindow(true);
    }
    route->setCard(cartao);
    // Puts the focus on the content, so typing goes straight to the search without a click on the
    // field.
    conteudo->setFocus();
    co_await DialogRoute::launch(route);
}
