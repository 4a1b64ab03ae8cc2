/*
 * Edits one line of a return on a copy of its store, so nothing reaches the return until the user
 * saves. Keystrokes go from a field through its setter into the copy, and mostrarValores then
 * writes the recomputed values back into the other fields. Saving validates the form, puts the tax
 * amounts into the copy as they are displayed, runs the checks and only then hands the copy to the
 * controller. Leaving without saving drops the copy, after a question if something was changed.
 * Two lists filled while the form is built drive this: one of fields to refresh, one of tax fields
 * to store again on saving.
 */
#include "app/modules/estoque/submodules/devolucao_fornecedor/pages/devolucao_fornecedor_item_page.h"

#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

#include "app/modules/estoque/submodules/devolucao_fornecedor/repositories/devolucao_fornecedor_item_repository_local.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/confirmations/discard_confirmation_widget.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/form_fields/form_widget.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/popup_menu/default_popup_menu.h"
#include "app/shared/components/popup_menu/default_popup_menu_item.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/pop_scope_widget.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/extensions/string_extension.h"

namespace devolucao_fornecedor_item_page {

// Reads a field without ever throwing: blank text and text that cannot be converted both give
// none. The handlers run on unfinished input, where a lone comma is normal and must not become an
// error.
std::optional<double> lido(const QString& texto) {
    if (texto.trimmed().isEmpty()) return std::nullopt;
    try {
        return StringExtension::convertToDouble(texto);
    } catch (...) {
        return std::nullopt;
    }
}

// None becomes an empty field, which keeps it apart from a stored zero. Percentages and amounts go
// through different formatters, so a caller must know which one it holds.
QString textoDe(std::optional<double> valor, bool percentual) {
    if (!valor) return QString();
    return percentual ? DoubleExtension::numberFormat(*valor, 2) : DoubleExtension::moneyWithoutSymbol(*valor);
}

QLabel* secao(const QString& titulo) {
    auto* rotulo = new QLabel(titulo);
    rotulo->setFont(AppTheme::current().font(14, QFont::DemiBold));
    return rotulo;
}

// The picker of `opcoes` at the field; the index chosen, or none.
QCoro::Task<std::optional<int>> escolher(QWidget* campo, QStringList opcoes) {
    QList<DefaultPopupMenuItem> entradas;
    // The entry returns its position, captured by value because i does not outlive the loop. The
    // caller uses that position in its own list, so the two lists must have the same order.
    for (int i = 0; i < opcoes.size(); ++i) entradas << DefaultPopupMenuItem::text(opcoes[i], [i] { return QVariant(i); });
    // The point is the field's lower left corner in screen coordinates, so the menu opens directly
    // beneath the field.
    QCoro::Task<std::optional<QVariant>> menu = showPopupMenu(campo, entradas, campo->mapToGlobal(QPoint(0, campo->height())));
    const std::optional<QVariant> escolhido = co_await std::move(menu);
    if (!escolhido || !escolhido->canConvert<int>()) co_return std::nullopt;
    co_return escolhido->toInt();
}

}  // namespace devolucao_fornecedor_item_page

// The form is laid out from top to bottom in the order of the calls below. That order is more than
// looks: campoValor also registers fields as it goes, and saving walks the tax fields in the order
// of registration.
DevolucaoFornecedorItemPage::DevolucaoFornecedorItemPage(std::shared_ptr<DevolucaoFornecedorCadastroController> controller,
                                                         std::shared_ptr<DevolucaoFornecedorItemStore> item, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)), item_(std::move(item)) {
    setObjectName(QStringLiteral("DevolucaoFornecedorItemPage"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#DevolucaoFornecedorItemPage { background: %1; }").arg(AppTheme::surface().name()));
    namespace p = devolucao_fornecedor_item_page;
    // Decides once whether the fields are enabled and whether there is a save button. The pickers
    // and voltar ask isEditable again when they run.
    const bool editavel = isEditable();
    QList<QWidget*> acoes;
    if (editavel) {
        QToolButton* salvar = AppBarWidget::iconButton(AppIcons::check(24, Qt::black), QStringLiteral("Salvar"), QStringLiteral("BtnSalvarItem"));
        connect(salvar, &QToolButton::clicked, this, [this] { this->salvar(); });
        acoes << salvar;
    }
    auto* barra = new AppBarWidget(QStringLiteral("Item da devolução"), {.actions = acoes});

    form_ = new FormWidget;
    auto* coluna = new QVBoxLayout(form_);
    coluna->setContentsMargins(16, 12, 16, 16);
    coluna->setSpacing(8);
    // Captures by reference, which is fine because it is only called inside this constructor. The
    // fields it makes are disabled and have no setter, so they cannot change the item.
    const auto somenteLeitura = [&](const QString& rotulo, const QString& chave, const QString& texto) {
        TextFormFieldOptions o;
        o.label = rotulo;
        o.key = chave;
        o.enabled = false;
        auto* campo = new TextFormFieldWidget(o);
        campo->setText(texto);
        coluna->addWidget(campo);
    };
    somenteLeitura(QStringLiteral("Descrição"), QStringLiteral("CampoDescricao"), item_->produto().descricao);
    // Lines without an access key have no invoice to name, so the field is left out and a lookup
    // by its key finds nothing. The item number below is likewise optional.
    if (!item_->chaveAcesso().isEmpty())
        somenteLeitura(QStringLiteral("Nota fiscal"), QStringLiteral("CampoNotaFiscal"), item_->notaFiscalReferenciada());
    if (item_->numeroItemNfe())
        somenteLeitura(QStringLiteral("Nº do item na NF-e"), QStringLiteral("CampoNumeroItem"), QString::number(*item_->numeroItemNfe()));

    // A row of two fields of equal width where the page has got to, under its section; a field
    // alone keeps the width of one.
    const auto par = [&](QWidget* a, QWidget* b) {
        auto* linha = new QHBoxLayout;
        linha->setSpacing(8);
        linha->addWidget(a, 1);
        if (b)
            linha->addWidget(b, 1);
        else
            linha->addStretch(1);
        coluna->addLayout(linha);
    };
    // The setters capture this shared pointer by value. It points to the same item as item_, so
    // what they write is what saving reads.
    auto s = item_;
    // Clearing the price stores 0, because its setter takes a plain number. The optional amounts
    // further down pass none through, so clearing them removes the value.
    TextFormFieldWidget* preco = campoValor(QStringLiteral("Valor R$"), QStringLiteral("CampoValor"), item_->precoUnitario(),
                                            Formato::valor, [s](std::optional<double> v) { s->setPrecoUnitario(v.value_or(0)); });
    // Built by hand instead of through campoValor because its number of decimal places depends on
    // the product's unit and because it must be filled in. Its handler follows the same steps:
    // mark as changed, store, refresh.
    TextFormFieldOptions q;
    q.label = QStringLiteral("Quantidade");
    q.key = QStringLiteral("CampoQuantidade");
    q.required = true;
    q.enabled = editavel;
    q.onChanged = [this, s](const QString& texto) {
        alterado_ = true;
        s->setQuantidade(p::lido(texto).value_or(0));
        mostrarValores();
    };
    auto* quantidade = new TextFormFieldWidget(q);
    // A unit that does not state its decimal places is treated as one sold whole, so only digits
    // can be typed.
    const int decimais = item_->produto().prodUnidade.numeroCasasDecimais.value_or(0);
    // With three decimal places the pattern is [0-9]*(,[0-9]{0,3})?, which accepts "1,250" and an
    // unfinished "1," but not "1.250" or a fourth decimal. The pattern also accepts empty text,
    // which the required flag is there to refuse.
    quantidade->lineEdit()->setValidator(new QRegularExpressionValidator(
        QRegularExpression(decimais > 0 ? QStringLiteral("[0-9]*(,[0-9]{0,%1})?").arg(decimais) : QStringLiteral("[0-9]*")), quantidade));
    // The validator accepts no points, so the thousands separators are removed from the formatted
    // text: with two decimal places "1.500,25" becomes "1500,25".
    quantidade->setText(DoubleExtension::numberFormat(item_->quantidade(), decimais).remove(u'.'));
    par(preco, quantidade);
    par(campoValor(QStringLiteral("Frete"), QStringLiteral("CampoFrete"), item_->vFrete(), Formato::valor,
                   [s](std::optional<double> v) { s->setFrete(v); }),
        campoValor(QStringLiteral("Seguro"), QStringLiteral("CampoSeguro"), item_->vSeg(), Formato::valor,
                   [s](std::optional<double> v) { s->setSeguro(v); }));
    par(campoValor(QStringLiteral("Outras despesas"), QStringLiteral("CampoOutrasDespesas"), item_->vOutro(), Formato::valor,
                   [s](std::optional<double> v) { s->setOutrasDespesas(v); }),
        campoValor(QStringLiteral("Desconto"), QStringLiteral("CampoDesconto"), item_->vDesc(), Formato::valor,
                   [s](std::optional<double> v) { s->setDesconto(v); }));

    coluna->addWidget(p::secao(QStringLiteral("Fiscal")));
    // These fields are read-only: the text comes from the picker opened by the search icon, so it
    // always stands for an option from a list and needs no parsing.
    const auto escolha = [&](const QString& rotulo, const QString& chave, const QString& texto, std::function<void()> abrir) {
        TextFormFieldOptions o;
        o.label = rotulo;
        o.key = chave;
        o.readOnly = true;
        o.enabled = editavel;
        auto* campo = new TextFormFieldWidget(o);
        campo->setText(texto);
        QAction* buscar = campo->lineEdit()->addAction(AppIcons::search(18, Qt::gray), QLineEdit::TrailingPosition);
        connect(buscar, &QAction::triggered, campo, abrir);
        coluna->addWidget(campo);
        return campo;
    };
    coluna->addWidget(p::secao(QStringLiteral("CFOP")));
    cfop_ = escolha(QStringLiteral("CFOP"), QStringLiteral("CampoCfop"), item_->cfop() ? item_->cfop()->tipoCfopDescricao() : QString(),
                    [this] { escolherCfop(); });
    coluna->addWidget(p::secao(QStringLiteral("ICMS PRÓPRIO")));
    csosn_ = escolha(QStringLiteral("CSOSN"), QStringLiteral("CampoCsosn"), item_->sitTribIcms() ? item_->sitTribIcms()->display() : QString(),
                     [this] { escolherCsosn(); });
    // C++ does not fix the order in which the two arguments of par are evaluated, so two tax
    // amounts in one row could be registered in either order. The rows below hold at most one
    // Formato::tributo field, which keeps every base ahead of its value in tributos_. Keep to that
    // when adding fields.
    par(campoValor(QStringLiteral("B.C"), QStringLiteral("CampoBcIcms"), item_->vBC(), Formato::tributo,
                   [s](std::optional<double> v) { s->setBaseCalculoIcms(v); }),
        campoValor(QStringLiteral("Redução B.C"), QStringLiteral("CampoReducaoBc"), item_->pRedBC(), Formato::percentual,
                   [s](std::optional<double> v) { s->setReducaoBaseCalculoIcms(v); }));
    par(campoValor(QStringLiteral("Alíquota do ICMS"), QStringLiteral("CampoAliquotaIcms"), item_->pICMS(), Formato::percentual,
                   [s](std::optional<double> v) { s->setAliquotaIcms(v); }),
        campoValor(QStringLiteral("Valor ICMS"), QStringLiteral("CampoValorIcms"), item_->vICMS(), Formato::tributo,
                   [s](std::optional<double> v) { s->setValorIcms(v); }));
    coluna->addWidget(p::secao(QStringLiteral("ICMS ST")));
    par(campoValor(QStringLiteral("B.C"), QStringLiteral("CampoBcIcmsSt"), item_->vBCST(), Formato::tributo,
                   [s](std::optional<double> v) { s->setBaseCalculoIcmsSt(v); }),
        nullptr);
    // Rates use Formato::percentual: they are limited to 100 and are not stored again on saving,
    // unlike the amount beside them.
    par(campoValor(QStringLiteral("Alíquota do ICMS ST"), QStringLiteral("CampoAliquotaIcmsSt"), item_->pICMSST(), Formato::percentual,
                   [s](std::optional<double> v) { s->setAliquotaIcmsSt(v); }),
        campoValor(QStringLiteral("Valor ICMS ST"), QStringLiteral("CampoValorIcmsSt"), item_->vICMSST(), Formato::tributo,
                   [s](std::optional<double> v) { s->setValorIcmsSt(v); }));
    coluna->addWidget(p::secao(QStringLiteral("FCP ST")));
    par(campoValor(QStringLiteral("B.C"), QStringLiteral("CampoBcFcpSt"), item_->vBCFCPST(), Formato::tributo,
                   [s](std::optional<double> v) { s->setBaseCalculoFcpSt(v); }),
        nullptr);
    par(campoValor(QStringLiteral("Alíquota do FCP ST"), QStringLiteral("CampoAliquotaFcpSt"), item_->pFCPST(), Formato::percentual,
                   [s](std::optional<double> v) { s->setAliquotaFcpSt(v); }),
        campoValor(QStringLiteral("Valor FCP ST"), QStringLiteral("CampoValorFcpSt"), item_->vFCPST(), Formato::tributo,
                   [s](std::optional<double> v) { s->setValorFcpSt(v); }));
    coluna->addWidget(p::secao(QStringLiteral("IPI")));
    par(campoValor(QStringLiteral("Valor do IPI devolvido"), QStringLiteral("CampoIpiDevolvido"), item_->vIPIDevol(), Formato::tributo,
                   [s](std::optional<double> v) { s->setValorIpiDevol(v); }),
        nullptr);
    coluna->addStretch(1);

    auto* rolagem = new QScrollArea;
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setWidget(form_);
    auto* guardado = new QWidget;
    auto* colunaPagina = new QVBoxLayout(guardado);
    colunaPagina->setContentsMargins(0, 0, 0, 0);
    colunaPagina->setSpacing(0);
    colunaPagina->addWidget(barra);
    colunaPagina->addWidget(rolagem, 1);
    // Holds the route so that an attempt to leave reaches voltar first, where unsaved edits can
    // still be kept.
    auto* guarda = new PopScopeWidget(guardado, false, this);
    guarda->setOnPopInvoked([this](bool didPop) {
        if (!didPop) voltar();
    });
    auto* fora = new QVBoxLayout(this);
    fora->setContentsMargins(0, 0, 0, 0);
    fora->addWidget(guarda);
}

// Makes a numeric field and wires it both ways: typing goes through the setter into the item, and
// keys listed in kRecalculados are also refreshed from it. The format decides the prefix, the
// limit and whether saving stores the shown amount again. The setter must accept none, which is
// what an empty field sends.
TextFormFieldWidget* DevolucaoFornecedorItemPage::campoValor(const QString& rotulo, const QString& chave, std::optional<double> inicial,
                                                             Formato formato, std::function<void(std::optional<double>)> setter) {
    namespace p = devolucao_fornecedor_item_page;
    const bool percentual = formato == Formato::percentual;
    TextFormFieldOptions o;
    o.label = rotulo;
    o.key = chave;
    o.prefix = percentual ? QStringLiteral("%") : QStringLiteral("R$");
    o.enabled = isEditable();
    // Each keystroke reaches the store at once, so the store already holds what was typed in
    // the order it was typed, with the values recomputed from it. Saving does not apply the
    // fields again: applied in screen order, a quantity or a reduction typed before a base
    // would recompute that base over the one typed. A field nobody typed in keeps the value
    // behind it: a price of the invoice carries more places than the two shown.
    o.onChanged = [this, setter](const QString& texto) {
        alterado_ = true;
        setter(p::lido(texto));
        mostrarValores();
    };
    if (percentual)
        o.validator = [](const QString& texto) -> QString {
            // Checked when the form is validated on saving. Exactly 100 passes and "100,01" is
            // refused; empty or unreadable text passes, as there is no number to compare.
            const std::optional<double> v = p::lido(texto);
            return v && *v > 100 ? QStringLiteral("O percentual deve ser no máximo 100.") : QString();
        };
    auto* campo = new TextFormFieldWidget(o);
    // Filters single characters only: digits, points and commas in any arrangement can be typed.
    // Whether they form a number is left to lido.
    campo->lineEdit()->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.,]*")), campo));
    campo->setText(p::textoDe(inicial, percentual));
    // Only tax amounts are listed. Prices and charges stay out, so saving does not cut them to the
    // two places shown.
    if (formato == Formato::tributo) tributos_ << std::make_pair(campo, setter);
    // The values the store recomputes are shown again as it computed them.
    using Leitor = std::optional<double> (DevolucaoFornecedorItemStore::*)() const;
    // Maps a field's key to the getter of its value and is built once for all pages. A field whose
    // key is missing here still writes to the item but is not refreshed when another field
    // changes, so a newly computed value needs an entry.
    static const QHash<QString, Leitor> kRecalculados{{QStringLiteral("CampoBcIcms"), &DevolucaoFornecedorItemStore::vBC},
                                                      {QStringLiteral("CampoValorIcms"), &DevolucaoFornecedorItemStore::vICMS},
                                                      {QStringLiteral("CampoBcFcpSt"), &DevolucaoFornecedorItemStore::vBCFCPST},
                                                      {QStringLiteral("CampoValorIcmsSt"), &DevolucaoFornecedorItemStore::vICMSST},
                                                      {QStringLiteral("CampoValorFcpSt"), &DevolucaoFornecedorItemStore::vFCPST},
                                                      {QStringLiteral("CampoIpiDevolvido"), &DevolucaoFornecedorItemStore::vIPIDevol}};
    // For an unlisted key value() returns a null member pointer, and the field is skipped.
    if (const Leitor leitor = kRecalculados.value(chave))
        valores_ << std::make_pair(campo, [this, leitor] { return ((*item_).*leitor)(); });
    return campo;
}

// Runs after each keystroke in a field that feeds the item, and brings the computed fields up to
// date with what the store now holds.
void DevolucaoFornecedorItemPage::mostrarValores() {
    namespace p = devolucao_fornecedor_item_page;
    for (const auto& [campo, ler] : valores_) {
        // The field being typed in is left alone; rewriting it would reformat the text under the
        // cursor, turning a just typed "1" into a full amount.
        if (campo->lineEdit()->hasFocus()) continue;
        const QString texto = p::textoDe(ler(), false);
        if (campo->lineEdit()->text() != texto) {
            // Setting the text emits textChanged, so the signals are blocked: a refreshed value
            // must not come back as if it had been typed, rounded to what is displayed.
            const QSignalBlocker bloqueio(campo->lineEdit());
            campo->lineEdit()->setText(texto);
        }
    }
}

// Makes the stored tax amounts equal to the displayed ones. The store may hold more places than
// the field shows: with 10.3333 behind "10,33", saving keeps 10.33.
void DevolucaoFornecedorItemPage::guardarTributosComoMostrados() {
    namespace p = devolucao_fornecedor_item_page;
    // In screen order each base comes before its value: setting the base recomputes the value
    // from it, and the value shown is then put over that.
    for (const auto& [campo, setter] : tributos_) {
        const std::optional<double> mostrado = p::lido(campo->lineEdit()->text());
        // An empty field stores none, not zero, so a tax that was not given stays absent.
        setter(mostrado ? std::optional(DoubleExtension::toRound(*mostrado, 2)) : std::nullopt);
    }
}

// The key given to a field serves as the object name of its line edit. The result is null when no
// such field was built, as for the invoice fields of a line without an invoice.
QLineEdit* DevolucaoFornecedorItemPage::campo(const QString& chave) const { return findChild<QLineEdit*>(chave); }

QCoro::Task<> DevolucaoFornecedorItemPage::escolherCsosn() {
    namespace p = devolucao_fornecedor_item_page;
    QPointer<DevolucaoFornecedorItemPage> self(this);
    if (!isEditable()) co_return;
    QList<SituacaoTributariaIcmsDto> opcoes;
    QStringList textos;
    // Offers only the codes 102, 500 and 900, in the order of values(). The options and their
    // texts are filled side by side, because the picker answers with a position that must fit both
    // lists.
    for (const SituacaoTributariaIcmsDto& s : SituacaoTributariaIcmsDto::values())
        if (s.codigo == QLatin1String("102") || s.codigo == QLatin1String("500") || s.codigo == QLatin1String("900")) {
            opcoes << s;
            textos << s.display();
        }
    const std::optional<int> escolhida = co_await p::escolher(csosn_->lineEdit(), textos);
    // self is tested first: the page may have gone while the menu was open. Without a choice the
    // item keeps its code and is not marked as changed.
    if (!self || !escolhida) co_return;
    item_->setSitTribIcms(opcoes.at(*escolhida));
    csosn_->setText(opcoes.at(*escolhida).display());
    alterado_ = true;
}

QCoro::Task<> DevolucaoFornecedorItemPage::escolherCfop() {
    namespace p = devolucao_fornecedor_item_page;
    QPointer<DevolucaoFornecedorItemPage> self(this);
    // The CFOP options depend on the tax situation, so until a CSOSN is set the picker does not
    // open.
    if (!isEditable() || !item_->sitTribIcms()) co_return;
    const QList<ConfiguracaoFiscalCfopDto> opcoes = DevolucaoFornecedorCadastroController::getCfopBySitTrib(*item_->sitTribIcms());
    QStringList textos;
    for (const ConfiguracaoFiscalCfopDto& c : opcoes) textos << c.tipoCfopDescricao();
    const std::optional<int> escolhida = co_await p::escolher(cfop_->lineEdit(), textos);
    if (!self || !escolhida) co_return;
    // The list was fetched before the menu opened and lives in the coroutine's frame, so the
    // chosen position still refers to the option the user saw.
    item_->setCfop(opcoes.at(*escolhida));
    cfop_->setText(opcoes.at(*escolhida).tipoCfopDescricao());
    alterado_ = true;
}

// Awaits nothing, so it runs from the click to the end in one go. Any check that fails throws into
// the catch below, which shows the message and leaves the page open with the edits in place.
QCoro::Task<> DevolucaoFornecedorItemPage::salvar() {
    try {
        if (!form_->validate()) co_return;
        // Must come before the checks and before the copy is handed over, so that what is checked
        // is what will be kept.
        guardarTributosComoMostrados();
        DevolucaoFornecedorItemRepositoryLocal::recusarQuantidadeAcimaDaNota(item_->toDto());
        // A missing discount counts as zero. A discount equal to the total is allowed: on a total
        // of 50,00 a discount of 50,00 passes and 50,01 is refused.
        if (item_->vDesc().value_or(0) > item_->valorTotal())
            throw AppException(QStringLiteral("O desconto não pode ser maior que o total do item."));
        // The page edits a copy, so comparing pointers would never find the line. It is matched by
        // the id in the base fields, and lines without base fields are passed over.
        std::shared_ptr<DevolucaoFornecedorItemStore> original;
        for (const auto& i : controller_->devolucao()->itens())
            if (i->base() && item_->base() && i->base()->id == item_->base()->id) {
                original = i;
                break;
            }
        if (!original) throw AppException(QStringLiteral("Item não encontrado na devolução."));
        // The first moment at which the edits reach the return; until here the controller has seen
        // nothing of them.
        controller_->atualizarItem(original, item_);
        // Marks the return itself as having unsaved changes, so its own page asks before it is
        // left: this save does not go through the controller's saveOrUpdate.
        controller_->setFormChanged(true);
        if (fechado_) co_return;
        fechado_ = true;
        Navigator::instance().popRoute();
    } catch (const std::exception& e) {
        ErrorDialog::show(this, e);
    }
}

QCoro::Task<> DevolucaoFornecedorItemPage::voltar() {
    QPointer<DevolucaoFornecedorItemPage> self(this);
    // Asks only when something was changed and may be saved. A refusal keeps the page open with
    // the copy untouched.
    if (alterado_ && isEditable()) {
        const bool descartar = co_await DiscardConfirmationWidget::show(this);
        if (!self || !descartar) co_return;
    }
    // Tested after the wait, because the route may have been popped while the question was open,
    // and popping again would act on another page.
    if (fechado_) co_return;
    fechado_ = true;
    Navigator::instance().popRoute();
}
