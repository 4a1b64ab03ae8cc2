/*
 * Asks for the card details of one payment: financial institution, card brand and authorisation
 * number. show() fills the fields from the payment and keeps the picks in shared cells that the
 * field callbacks write to. The payment itself is changed only by aplicar(), once every field has
 * passed validation, so cancelling leaves it as it was. The configuration decides which fields are
 * mandatory.
 */
#include "app/modules/pdv/components/informar_dados_pos_dialog.h"

#include <QComboBox>
#include <algorithm>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "app/modules/administrativo/instituicao_financeira/stores/instituicao_financeira_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_forma_pagamento_store.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/widgets/drop_down_button_widget.h"
#include "app/shared/time/clock.h"
#include "pkg_utils/extensions/string_extension.h"

// Two passes, so the institution already saved on the payment beats the default one wherever they
// stand. With A as default listed before B, and B's CNPJ on the payment, the result is B; a single
// pass would stop at A. An empty CNPJ on the payment matches nothing, and null leaves the field
// unset.
std::shared_ptr<InstituicaoFinanceiraStore> InformarDadosPosDialog::instituicaoInicial(
    const QList<std::shared_ptr<InstituicaoFinanceiraStore>>& instituicoes, const VendaFormaPagamentoStore& pagamento) {
    for (const auto& i : instituicoes)
        if (!pagamento.cnpjInstituicaoFinanceira().isEmpty() && i->cnpj() == pagamento.cnpjInstituicaoFinanceira()) return i;
    for (const auto& i : instituicoes)
        if (i->padrao()) return i;
    return nullptr;
}

// Sorts on the description in lower case and without accents, so an accented initial falls beside
// its plain letter instead of after "z".
QList<EnumBandeiraCartao> InformarDadosPosDialog::bandeirasOrdenadas() {
    QList<EnumBandeiraCartao> lista = EnumBandeiraCartaoHelper::values();
    const auto chave = [](EnumBandeiraCartao b) {
        return removerAcentos(EnumBandeiraCartaoHelper::descricao(b)).toLower();
    };
    std::stable_sort(lista.begin(), lista.end(), [&chave](EnumBandeiraCartao a, EnumBandeiraCartao b) { return chave(a) < chave(b); });
    return lista;
}

// Writes the answers into the payment. When no institutions were offered, the name and CNPJ it
// already has are kept; when they were offered and none was picked, both are cleared. An absent
// brand clears the brand.
void InformarDadosPosDialog::aplicar(VendaFormaPagamentoStore& pagamento, bool instituicoesOferecidas,
                                     const std::shared_ptr<InstituicaoFinanceiraStore>& instituicao,
                                     std::optional<EnumBandeiraCartao> bandeira, const QString& numeroAutorizacao) {
    if (instituicoesOferecidas) {
        pagamento.setNomeInstituicaoFinanceira(instituicao ? instituicao->nome() : QString());
        pagamento.setCnpjInstituicaoFinanceira(instituicao ? instituicao->cnpj() : QString());
    }
    pagamento.setBandeiraCartao(bandeira);
    // A blank number removes the whole transaction, not just its code.
    if (numeroAutorizacao.trimmed().isEmpty()) {
        pagamento.setTransacao(std::nullopt);
        return;
    }
    // Built from scratch, so nothing of an earlier transaction is carried over. It is tied to the
    // payment by id and dated with the moment of confirming.
    VendaFormaPagamentoTransacaoStore t;
    t.base = BaseStoreFields(QString());
    t.codigoAutorizacao = numeroAutorizacao;
    t.modeloPos = EnumModeloPOS::naoIntegrado;
    t.idVendaFormaPagamento = pagamento.base().id;
    t.dataHoraTransacao = Clock::current().now();
    pagamento.setTransacao(t);
}

// The list and the payment are taken by value because the coroutine and its callbacks go on using
// them after the first suspension.
QCoro::Task<bool> InformarDadosPosDialog::show(QWidget* context, QList<std::shared_ptr<InstituicaoFinanceiraStore>> instituicoes,
                                               std::optional<NfeConfigDto> nfeConfig,
                                               std::shared_ptr<VendaFormaPagamentoStore> pagamento) {
    // The general switch governs the three requirements: with it off or unset, a brand marked as
    // mandatory in the configuration is still optional here. Testing `pos` first also keeps the
    // lines below from reading an absent configuration.
    const bool pos = nfeConfig && nfeConfig->informacoesPosHabilitado.value_or(false);
    const bool exigeInstituicao = pos && nfeConfig->obrigatorioInformarInstituicaoFinanceira.value_or(false);
    const bool exigeBandeira = pos && nfeConfig->obrigatorioInformarBandeiraCartao.value_or(false);
    const bool exigeAutorizacao = pos && nfeConfig->obrigatorioInformarNumeroAutorizacao.value_or(false);

    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("InformarDadosPosDialog"));
    QPointer<DialogRoute> self(route);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);

    // A shared cell holding the pick: onChanged replaces its content and the confirm handler reads
    // the same cell. Capturing the inner pointer by value would freeze the initial institution.
    auto instituicao = std::make_shared<std::shared_ptr<InstituicaoFinanceiraStore>>(instituicaoInicial(instituicoes, *pagamento));
    DropDownButtonWidget* campoInstituicao = nullptr;
    // With no institutions the field is not created and campoInstituicao stays null, which the
    // confirm handler checks for.
    if (!instituicoes.isEmpty()) {
        DropDownButtonOptions o;
        o.label = QStringLiteral("Instituição financeira");
        o.key = QStringLiteral("Instituicao financeira");
        o.expanded = true;
        // The item's value is its position in the list, so onChanged has to look it up in a copy
        // with the same order.
        for (int i = 0; i < instituicoes.size(); ++i) o.items << DropDownItem{instituicoes[i]->nome(), i};
        // indexOf compares pointers, which works because instituicaoInicial returns an element of
        // this very list.
        o.value = *instituicao ? QVariant(int(instituicoes.indexOf(*instituicao))) : QVariant();
        o.onChanged = [instituicao, instituicoes](const QVariant& v) {
            *instituicao = v.isValid() ? instituicoes.value(v.toInt()) : nullptr;
        };
        o.validator = [exigeInstituicao](const QVariant& v) {
            return exigeInstituicao && !v.isValid() ? QStringLiteral("Campo obrigatório") : QString();
        };
        campoInstituicao = new DropDownButtonWidget(o, content);
        column->addWidget(campoInstituicao);
    }

    // Begins with the payment's own brand; unlike the institution, no default steps in when there
    // is none.
    auto bandeira = std::make_shared<std::optional<EnumBandeiraCartao>>(pagamento->bandeiraCartao());
    DropDownButtonOptions b;
    b.label = QStringLiteral("Bandeira do cartão");
    b.key = QStringLiteral("Bandeira do cartao");
    b.expanded = true;
    // These items carry the enum's value rather than a position, so the sorting has no effect on
    // what is stored.
    for (EnumBandeiraCartao marca : bandeirasOrdenadas())
        b.items << DropDownItem{EnumBandeiraCartaoHelper::descricao(marca), EnumBandeiraCartaoHelper::value(marca)};
    b.value = *bandeira ? QVariant(EnumBandeiraCartaoHelper::value(**bandeira)) : QVariant();
    b.onChanged = [bandeira](const QVariant& v) {
        *bandeira = v.isValid() ? EnumBandeiraCartaoHelper::getByValue(v.toInt()) : std::nullopt;
    };
    b.validator = [exigeBandeira](const QVariant& v) {
        return exigeBandeira && !v.isValid() ? QStringLiteral("Campo obrigatório") : QString();
    };
    auto* campoBandeira = new DropDownButtonWidget(b, content);
    column->addWidget(campoBandeira);

    TextFormFieldOptions a;
    a.label = QStringLiteral("Número de autorização");
    a.required = exigeAutorizacao;
    a.key = QStringLiteral("Numero de autorizacao");
    a.maxLength = 20;
    a.validator = [exigeAutorizacao](const QString& texto) {
        return exigeAutorizacao && texto.trimmed().isEmpty() ? QStringLiteral("Campo obrigatório") : QString();
    };
    auto* campoAutorizacao = new TextFormFieldWidget(a, content);
    // Refuses other characters as they are typed, with the same limit of 20 as maxLength. The
    // pattern accepts an empty text, so a missing mandatory number is caught by the validator
    // above instead.
    campoAutorizacao->lineEdit()->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[A-Za-z0-9]{0,20}")), campoAutorizacao->lineEdit()));
    // Shows the number saved earlier. Confirming it unchanged still creates a new transaction with
    // a new time.
    if (pagamento->transacao()) campoAutorizacao->setText(pagamento->transacao()->codigoAutorizacao);
    column->addWidget(campoAutorizacao);

    const bool oferecidas = !instituicoes.isEmpty();
    // The field pointers are plain ones and belong to the dialog's content, so `self` is tested
    // before any of them is used.
    const auto confirmar = [self, pagamento, oferecidas, instituicao, bandeira, campoInstituicao, campoBandeira,
                            campoAutorizacao] {
        if (!self) return;
        bool valido = campoBandeira->validate();
        // validate() stands on the left of && so that it runs even when an earlier field has
        // failed, and each invalid field shows its message at once.
        if (campoInstituicao) valido = campoInstituicao->validate() && valido;
        valido = campoAutorizacao->validate() && valido;
        if (!valido) return;
        // The payment is written before the route closes, so it is already up to date when show()
        // answers true.
        aplicar(*pagamento, oferecidas, *instituicao, *bandeira, campoAutorizacao->text());
        self->closeRoute(true);
    };
    DefaultDialogOptions options;
    options.title = QStringLiteral("Informações POS");
    options.width = 420;
    options.showCancelButton = false;
    options.actions = QList<DialogAction>{
        DialogAction::textButton(QStringLiteral("CANCELAR"), QStringLiteral("Btn cancelar"),
                                 [self] { if (self) self->closeRoute(false); }, DialogTextButton::Tone::Cancel),
        DialogAction::textButton(QStringLiteral("CONFIRMAR"), QStringLiteral("Btn Confirmar"), confirmar)};
    route->setCard(new DefaultDialog(content, options));
    const RouteAnswer answer = co_await DialogRoute::launch(route);
    // Closing without an answer counts as cancelling, and the payment has not been touched.
    co_return answer && answer->toBool();
}
