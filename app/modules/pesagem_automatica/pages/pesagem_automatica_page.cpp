/*
 * Builds the settings form and keeps it in step with the controller, which holds all the edited
 * state. Widget events call the controller, and atualizar() then redraws the switch and both
 * product rows from it; the device list has its own redraw, run after loading and after a linking
 * or unlinking flow. Choosing a product is a coroutine that opens the catalogue search and waits
 * for its answer, so it must allow for the page being gone when it resumes. Loading and saving go
 * through the scaffold, which receives the same controller.
 */
#include "app/modules/pesagem_automatica/pages/pesagem_automatica_page.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/aplicativo_vinculado/components/aplicativo_vinculado_page_parts.h"
#include "app/modules/aplicativo_vinculado/components/dispositivos_vinculados_widget.h"
#include "app/modules/aplicativo_vinculado/components/fluxos_dispositivos_vinculados.h"
#include "app/modules/aplicativo_vinculado/components/senha_aplicativo_field.h"
#include "app/modules/produto/dtos/produto_dto.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/buttons/center_box.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/tappable_frame.h"
#include "app/shared/router/modular.h"
#include "app/shared/utils/aplicativo_vinculado_encrypter_aes.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace pesagem_automatica_page {

const QString kAplicativo = QStringLiteral("Vavaved Avavadived");

}  // namespace pesagem_automatica_page

// Creates the fields first, then groups them into cards, hands those to the scaffold and connects
// the signals last. The data arrives later, through onLoaded, so the constructor draws the
// controller's state as it stands.
PesagemAutomaticaPage::PesagemAutomaticaPage(std::shared_ptr<PesagemAutomaticaController> controller, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    using namespace pesagem_automatica_page;
    using namespace AplicativoVinculadoPageParts;
    setObjectName(QStringLiteral("PesagemAutomaticaPage"));
    // A plain pointer for the lambdas below, so that they take no share in the controller's
    // ownership; controller_ holds the page's share.
    PesagemAutomaticaController* c = controller_.get();
    // The field reports each text to the controller, and its show/hide action uses the state that
    // setMostrarSenha() returns, so visibility is kept in the controller and not in the widget.
    senha_ = novoSenhaAplicativoField(
        QStringLiteral("Senha deve ter 4 dígitos numéricos."), [c](const QString& t) { c->setSenha(t); },
        [c] { return c->setMostrarSenha(); });

    principal_ = linhaProduto(true);
    buffetLivre_ = linhaProduto(false);
    habilitarBuffet_ = new QCheckBox(QStringLiteral("Habilitar buffet livre"));
    habilitarBuffet_->setObjectName(QStringLiteral("Habilitar buffet livre"));
    // QCheckBox emits clicked for user action and not for setChecked(). atualizar() can therefore
    // set the box from the controller without the change coming back here as an edit.
    connect(habilitarBuffet_, &QCheckBox::clicked, this, [this, c](bool ligado) {
        c->setProdutoBuffetLivreHabilitado(ligado);
        atualizar();
    });
    dispositivos_ = new DispositivosVinculadosWidget(36);
    QList<QWidget*> cartoes{
        CenterBox::cartao(QStringLiteral("Autenticação"), {senha_, textoSenha(kAplicativo), divisor()}),
        CenterBox::cartao(QString(), {principal_.frame, divisor(), habilitarBuffet_, buffetLivre_.frame}),
        CenterBox::cartao(QString(), {dispositivos_}),
    };

    QToolButton* ajuda = botaoAjuda();
    connect(ajuda, &QToolButton::clicked, this, [this] {
        mostrarAjuda(this, kAplicativo,
                     {QStringLiteral("O Dazozuv Adorozaved é um aplicativo externo que funciona em conjunto com balanças e "
                                     "impressoras. Contate o suporte para mais informações."),
                      QStringLiteral("Para vincular o aplicativo é necessário: "),
                      QStringLiteral("• Cadastrar uma senha de Autenticação para ser utilizada no acesso às configurações do "
                                     "Vavaved Avavadived."),
                      QStringLiteral("• Selecionar o(s) produto(s) que será(ão) vendido(s) no app. Por ex.: “Bufê a kg” e "
                                     "“Bufê Livre”."),
                      QStringLiteral("• Informar o código de vinculação gerado pelo aplicativo.")});
    });
    ScaffoldFormOptions options;
    options.actions = {ajuda};
    options.scaffoldKey = QStringLiteral("PesagemAutomaticaPage scaffold");
    // Runs once the controller has loaded. The password error is thrown last on purpose: by then
    // the fields, product rows and devices are filled in, so the stored settings stay visible
    // behind the message and a new password can be typed.
    options.onLoaded = [this] {
        senha_->setText(controller_->configStore().senha);
        atualizar();
        atualizarDispositivos();
        if (controller_->senhaIlegivel()) throw AppException(AplicativoVinculadoEncrypterAes::mensagemSenhaIlegivel());
    };
    auto* scaffold = new ScaffoldForm(kAplicativo, controller_, cartoes, std::move(options));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scaffold);

    const FluxosDispositivosVinculados::Opcoes fluxo{.aplicativo = kAplicativo, .pedirBaseCentralizada = true};
    // The options are captured by value because fluxo is a local of this constructor and the click
    // comes after it has returned. The callback redraws just the device list.
    connect(dispositivos_, &DispositivosVinculadosWidget::adicionarClicked, this, [this, fluxo] {
        FluxosDispositivosVinculados::adicionar(this, controller_, fluxo, [this] { atualizarDispositivos(); });
    });
    connect(dispositivos_, &DispositivosVinculadosWidget::removerClicked, this, [this](int indice) {
        FluxosDispositivosVinculados::remover(this, controller_, indice, [this] { atualizarDispositivos(); });
    });
    // Covers changes that do not start in this page's widgets, such as a product set directly on
    // the controller.
    connect(c, &PesagemAutomaticaController::configChanged, this, [this] { atualizar(); });
    atualizar();
}

// Builds one product row and returns pointers to the parts that atualizar() changes later. The
// same code serves both kinds; principal picks the texts and is captured by value in the handlers,
// so each row acts on its own product.
PesagemAutomaticaPage::LinhaProduto PesagemAutomaticaPage::linhaProduto(bool principal) {
    LinhaProduto linha;
    linha.frame = new TappableFrame;
    // The object name tells the rows apart, while the description and clear button have the same
    // names in both. A lookup has to find the row first and then search inside it.
    linha.frame->setObjectName(principal ? QStringLiteral("Produto Principal") : QStringLiteral("Buffet Livre"));
    linha.frame->setCursor(Qt::PointingHandCursor);
    auto* layout = new QHBoxLayout(linha.frame);
    layout->setContentsMargins(4, 8, 4, 8);
    auto* icone = new QLabel;
    icone->setPixmap(AppIcons::inventory(26, AppTheme::muted()));
    layout->addWidget(icone);
    auto* textos = new QVBoxLayout;
    textos->setSpacing(2);
    auto* titulo = new QLabel(principal ? QStringLiteral("Produto Principal") : QStringLiteral("Buffet Livre"));
    titulo->setFont(AppTheme::current().font(15, QFont::DemiBold));
    linha.descricao = new QLabel;
    linha.descricao->setObjectName(QStringLiteral("Descricao produto"));
    linha.descricao->setWordWrap(true);
    textos->addWidget(titulo);
    textos->addWidget(linha.descricao);
    layout->addLayout(textos, 1);
    linha.limpar = new QToolButton;
    linha.limpar->setObjectName(QStringLiteral("Limpar produto"));
    linha.limpar->setToolTip(QStringLiteral("Limpar"));
    linha.limpar->setIcon(QIcon(AppIcons::close(20, AppTheme::muted())));
    linha.limpar->setAutoRaise(true);
    linha.seta = new QLabel(QStringLiteral("›"));
    linha.seta->setFont(AppTheme::current().font(22));
    layout->addWidget(linha.limpar);
    layout->addWidget(linha.seta);
    connect(linha.limpar, &QToolButton::clicked, this, [this, principal] {
        controller_->limparProduto(principal);
        atualizar();
    });
    // Passing this creates the QPointer that the coroutine keeps. The returned task is not
    // awaited; the coroutine carries on by itself when the search closes.
    linha.frame->aoTocar = [this, principal] { selecionarProduto(this, principal); };
    return linha;
}

// Redraws from the controller alone and keeps no state of its own, so it can be called at any
// time, also before the load or twice for one change.
void PesagemAutomaticaPage::atualizar() {
    const bool buffet = controller_->configStore().produtoBuffetLivreHabilitado;
    habilitarBuffet_->setChecked(buffet);
    // Pairs each row with its current product, a null pointer when none is chosen. A row with a
    // product shows its description and the clear button; an empty one shows the prompt and the
    // arrow, so the two controls do not appear together.
    for (const auto& [linha, produto] : {std::pair{&principal_, controller_->produtoPrincipal()},
                                         std::pair{&buffetLivre_, controller_->produtoBuffetLivre()}}) {
        linha->descricao->setText(produto ? produto->descricaoProduto : QStringLiteral("Selecione um produto"));
        linha->limpar->setVisible(produto != nullptr);
        linha->seta->setVisible(produto == nullptr);
    }
    // The clear button stays usable on the disabled free-buffet row, so only the row's own
    // tap and texts follow the switch.
    buffetLivre_.frame->setEnabled(true);
    buffetLivre_.frame->setProperty("desabilitado", !buffet);
    buffetLivre_.frame->setCursor(buffet ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // Disabling the frame itself would disable its children too, the clear button among them, so
    // the label and the arrow are disabled one by one.
    buffetLivre_.descricao->setEnabled(buffet);
    buffetLivre_.seta->setEnabled(buffet);
}

// Kept apart from atualizar() because product and switch changes do not affect the devices.
void PesagemAutomaticaPage::atualizarDispositivos() { dispositivos_->mostrar(controller_->dispositivos().nomes()); }

// Static and given a QPointer because the page can be destroyed while the search is open. A member
// coroutine would resume with a dangling this; here the pointer simply becomes null.
QCoro::Task<> PesagemAutomaticaPage::selecionarProduto(QPointer<PesagemAutomaticaPage> page, bool principal) {
    // The free-buffet frame stays enabled for its clear button, so its tap still arrives with the
    // switch off and has to be ignored here.
    if (!principal && !page->controller_->configStore().produtoBuffetLivreHabilitado) co_return;
    // Own share of the controller, which keeps it alive across the wait even if the page goes
    // away.
    std::shared_ptr<PesagemAutomaticaController> c = page->controller_;
    const QString rota = QStringLiteral("/produto/buscar");
    const RouteAnswer escolhido = co_await Modular::instance().pushNamed(rota);
    // Three ways to end without a choice: the page is gone, the search closed without an answer,
    // or the answer is not a product.
    if (!page || !escolhido || !escolhido->canConvert<ProdutoDto>()) co_return;
    try {
        // Throws when the product's unit does not suit the row, for instance a unit product for
        // the main one. The previous choice is then kept and the user sees the message.
        c->selecionarProduto(principal, escolhido->value<ProdutoDto>());
    } catch (const std::exception& error) {
        ErrorDialog::show(page, error);
    }
    page->atualizar();
}
