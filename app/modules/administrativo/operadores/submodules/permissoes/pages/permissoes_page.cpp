#include "app/modules/administrativo/operadores/submodules/permissoes/pages/permissoes_page.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/shared/components/buttons/center_box.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/title_group_widget.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/extensions/string_extension.h"
#include "pkg_utils/masked/input_masked.h"
#include "pkg_utils/validators/double_validator.h"

namespace permissoes_page {

constexpr double kLimiteMaximo = 100;

// A box's row with a small text under it.
QWidget* comSubtitulo(QCheckBox* caixa, const QString& subtitulo) {
    auto* linha = new QWidget;
    auto* coluna = new QVBoxLayout(linha);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    coluna->addWidget(caixa);
    auto* texto = new QLabel(subtitulo);
    texto->setWordWrap(true);
    texto->setContentsMargins(42, 0, 16, 4);
    texto->setStyleSheet(QStringLiteral("font-size: 12px; color: %1;").arg(AppTheme::muted().name()));
    coluna->addWidget(texto);
    return linha;
}

QString limiteValido(const QString& texto) {
    if (texto.trimmed().isEmpty()) return QStringLiteral("O valor deve ser menor ou igual a 100");
    if (DoubleValidator().hasError(texto)) return DoubleValidator().getMessage();
    if (StringExtension::convertToDouble(texto) > kLimiteMaximo) return QStringLiteral("O valor deve ser menor ou igual a 100");
    return QString();
}

}  // namespace permissoes_page

PermissoesPage::PermissoesPage(std::shared_ptr<PermissoesController> controller, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("PermissoesPage"));
    using P = PermissoesDto;

    auto* conteudo = new QWidget;
    auto* coluna = new QVBoxLayout(conteudo);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    auto* acoes = new QLabel(QStringLiteral("Ações"));
    acoes->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 500;"));
    acoes->setContentsMargins(0, 0, 0, 15);
    coluna->addWidget(acoes);

    QCheckBox* cancelamentos = caixa(QStringLiteral("Cancelamento de itens, vendas e pagamentos"), &P::validarCancelamentos);
    itensNaoSalvos_ = caixa(QStringLiteral("Aplicar também a itens adicionados antes da confirmação do pedido"),
                            &P::validarCancelamentoItensNaoSalvos);
    QWidget* naoSalvos = permissoes_page::comSubtitulo(
        itensNaoSalvos_, QStringLiteral("Com essa opção marcada, a autenticação será exigida mesmo para itens adicionados "
                                        "antes de salvar o pedido."));
    coluna->addWidget(new TitleGroupWidget(cancelamentos, naoSalvos, QMargins(32, 0, 32, 0)));
    coluna->addWidget(caixa(QStringLiteral("Reimpressão de tickets"), &P::validarReimpressaoTicket));
    coluna->addWidget(caixa(QStringLiteral("Transferência de produtos entre mesas"), &P::validarTransferenciaItensAtendimento));
    coluna->addWidget(caixa(QStringLiteral("Cadastrar itens de complemento na venda"), &P::validarCadastroItemComplemento));
    coluna->addWidget(permissoes_page::comSubtitulo(
        caixa(QStringLiteral("Visualizar totais de movimentações no caixa"), &P::validarVisualizacaoTotaisCaixa,
              QStringLiteral("CheckboxVisualizacaoTotaisCaixa")),
        QStringLiteral("O usuário não terá acesso aos valores totais em locais como \"Totais em caixa\", \"Buscar "
                       "negociações\", \"Sangria\" e \"Suprimento\".")));
    coluna->addWidget(caixa(QStringLiteral("Alterar estoque e preço de venda em cadastro de produto"),
                            &P::validarAlteracaoEstoquePrecoVendaProduto));
    coluna->addWidget(caixa(QStringLiteral("Excluir produto"), &P::validarExclusaoProduto));

    QCheckBox* desconto = caixa(QStringLiteral("Aplicar descontos"), &P::validarDesconto);
    limite_ = new TextFormFieldWidget(
        {.label = QStringLiteral("Limite de desconto permitido ao usuário."),
         .validator = &permissoes_page::limiteValido,
         .formatter = InputMasked::decimal(2),
         .onSaved =
             [c = controller_](const QString& texto) {
                 c->setValorMaximoDesconto(texto.trimmed().isEmpty() ? 0 : StringExtension::convertToDouble(texto));
             },
         .prefix = QStringLiteral("%"),
         .key = QStringLiteral("LimiteDesconto")});
    limite_->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    coluna->addWidget(new TitleGroupWidget(desconto, limite_, QMargins(32, 0, 16, 16)));

    ScaffoldFormOptions options;
    options.scaffoldKey = QStringLiteral("PermissoesScaffold");
    options.contentInsets = QMargins();
    // Filling the limit from the record is no change of the operator's.
    options.onLoaded = [this] {
        limite_->setText(DoubleExtension::moneyWithoutSymbol(controller_->permissoes().valorMaximoDesconto));
        atualizar();
        controller_->setFormChanged(false);
    };
    scaffold_ = new ScaffoldForm(QStringLiteral("Restrições de acesso"), controller_,
                                 {new CenterBox(conteudo, CenterBoxOptions{.maxWidth = 800})}, options);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scaffold_);
    connect(controller_.get(), &PermissoesController::permissoesChanged, this, &PermissoesPage::atualizar);
    atualizar();
}

QCheckBox* PermissoesPage::caixa(const QString& titulo, bool PermissoesDto::*flag, const QString& key) {
    auto* box = new QCheckBox(titulo);
    box->setObjectName(key.isEmpty() ? titulo : key);
    box->setStyleSheet(QStringLiteral("QCheckBox { padding: 4px 16px; }"));
    connect(box, &QCheckBox::clicked, this, [this, flag](bool marcado) { controller_->set(flag, marcado); });
    caixas_.insert(box, flag);
    return box;
}

void PermissoesPage::atualizar() {
    const PermissoesDto& p = controller_->permissoes();
    for (auto it = caixas_.cbegin(); it != caixas_.cend(); ++it) {
        const QSignalBlocker bloqueio(it.key());
        it.key()->setChecked(p.*(it.value()));
    }
    itensNaoSalvos_->setEnabled(p.validarCancelamentos);
    limite_->setFieldEnabled(p.validarDesconto);
}
