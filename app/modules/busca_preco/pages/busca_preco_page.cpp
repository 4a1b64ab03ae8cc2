#include "app/modules/busca_preco/pages/busca_preco_page.h"

#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/aplicativo_vinculado/components/aplicativo_vinculado_page_parts.h"
#include "app/modules/aplicativo_vinculado/components/dispositivos_vinculados_widget.h"
#include "app/modules/aplicativo_vinculado/components/fluxos_dispositivos_vinculados.h"
#include "app/modules/aplicativo_vinculado/components/senha_aplicativo_field.h"
#include "app/shared/components/buttons/center_box.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"
#include "app/shared/utils/aplicativo_vinculado_encrypter_aes.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace busca_preco_page {

const QString kAplicativo = QStringLiteral("Varozove Rodez");

}  // namespace busca_preco_page

BuscaPrecoPage::BuscaPrecoPage(std::shared_ptr<BuscaPrecoController> controller, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    using namespace busca_preco_page;
    using namespace AplicativoVinculadoPageParts;
    setObjectName(QStringLiteral("BuscaPrecoPage"));
    BuscaPrecoController* c = controller_.get();
    senha_ = novoSenhaAplicativoField(
        QStringLiteral("A senha deve conter 4 dígitos numéricos."), [c](const QString& t) { c->setSenha(t); },
        [c] { return c->setMostrarSenha(); });
    dispositivos_ = new DispositivosVinculadosWidget;
    QList<QWidget*> cartoes{CenterBox::cartao(QStringLiteral("Autenticação"), {senha_, textoSenha(kAplicativo + QLatin1Char('.'))}),
                            CenterBox::cartao(QString(), {dispositivos_})};

    QToolButton* ajuda = botaoAjuda();
    connect(ajuda, &QToolButton::clicked, this, [this] {
        mostrarAjuda(this, kAplicativo,
                     {QStringLiteral("O Varozove Rodez é um aplicativo externo que funciona em conjunto com leitor de código de "
                                     "barras. Contate o suporte para mais informações."),
                      QStringLiteral("Para vincular o aplicativo é necessário: "),
                      QStringLiteral("• Cadastrar uma senha de Autenticação para ser utilizada no acesso às configurações do "
                                     "Varozove Rodez."),
                      QStringLiteral("• Informar o código de vinculação gerado pelo aplicativo.")});
    });
    ScaffoldFormOptions options;
    options.actions = {ajuda};
    options.scaffoldKey = QStringLiteral("BuscaPrecoPage scaffold");
    options.onLoaded = [this] {
        senha_->setText(controller_->configStore().senha);
        atualizarDispositivos();
        if (controller_->senhaIlegivel()) throw AppException(AplicativoVinculadoEncrypterAes::mensagemSenhaIlegivel());
    };
    auto* scaffold = new ScaffoldForm(kAplicativo, controller_, cartoes, std::move(options));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scaffold);

    const FluxosDispositivosVinculados::Opcoes fluxo{.aplicativo = kAplicativo, .validarAoInteragir = true};
    connect(dispositivos_, &DispositivosVinculadosWidget::adicionarClicked, this, [this, fluxo] {
        FluxosDispositivosVinculados::adicionar(this, controller_, fluxo, [this] { atualizarDispositivos(); });
    });
    connect(dispositivos_, &DispositivosVinculadosWidget::removerClicked, this, [this](int indice) {
        FluxosDispositivosVinculados::remover(this, controller_, indice, [this] { atualizarDispositivos(); });
    });
}

void BuscaPrecoPage::atualizarDispositivos() { dispositivos_->mostrar(controller_->dispositivos().nomes()); }
