/*
 * Builds the usage reports of the application's events, one function for each kind. Each packs its
 * own values into an ordered JSON object, which report merges behind the default details and
 * passes to ColetaDados::evento for sending in the background. The functions keep no state between
 * calls. Key order follows the order of insertion, so moving an entry changes the report that is
 * sent.
 */
#include "app/shared/utils/coleta_dados_util.h"

#include <algorithm>

#include "app/shared/time/clock.h"
#include "app/shared/utils/coleta_dados.h"
#include "pkg_utils/extensions/double_extension.h"

namespace ColetaDadosUtil {

namespace {

// The default details, then the event's own in the order given.
void report(const QString& evento, const nlohmann::ordered_json& proprios) {
    nlohmann::ordered_json detalhe = ColetaDados::detalhesPadrao();
    // A key that the defaults already hold is overwritten where it stands; a new one goes to the
    // end.
    for (const auto& [chave, valor] : proprios.items()) detalhe[chave] = valor;
    ColetaDados::evento(evento, detalhe);
}

}  // namespace

void limparXmls(int quantidade) {
    // A clean-up that deleted nothing raises no report.
    if (quantidade <= 0) return;
    report(QStringLiteral("Limpar XMLs"), {{"qtdXmlsApagados", quantidade}});
}

// The empty object adds nothing, so this report carries the default details alone.
void realizouLogin() { report(QStringLiteral("Login"), nlohmann::ordered_json::object()); }

void menuFiscalPAFNFCe(const QString& registro) {
    report(QStringLiteral("Menu fiscal PAF-NFC-e"), {{"registro", registro.toStdString()}});
}

void catalogoOnlineDuplicado(const QString& idCatalogoOnline) {
    report(QStringLiteral("Pedido do Catálogo Online duplicado"), {{"idCatalogoOnline", idCatalogoOnline.toStdString()}});
}

void impressoraConfig(const nlohmann::ordered_json& impressora, const nlohmann::ordered_json& gaveta) {
    // Inner lists of two that begin with a string are read by nlohmann as key and value, giving an
    // object. Printer and drawer each stay nested under their own key, unlike the print point
    // below.
    report(QStringLiteral("Impressora"), {{"impressora", impressora}, {"gaveta", gaveta}});
}

void pontoImpressao(const nlohmann::ordered_json& ponto, int quantidadeProdutos) {
    // Copied because the parameter is constant. Its fields stand directly among the details,
    // followed by the product count; a count already present in them would be replaced in place.
    nlohmann::ordered_json proprios = ponto;
    proprios["quantidadeProdutos"] = quantidadeProdutos;
    report(QStringLiteral("Ponto de impressão"), proprios);
}

void notaFiscalCompraImportada(const QString& chaveAcesso, double valorTotal, const QDateTime& dataEmissao) {
    // Rounding drops binary residue, so 0.30000000000000004 goes out as 0.3. An invalid issue date
    // becomes an empty text, because that is what QDateTime::toString returns for it.
    report(QStringLiteral("NF importada"), {{"chaveAcesso", chaveAcesso.toStdString()},
                                            {"valorTotal", DoubleExtension::toRound(valorTotal, 2)},
                                            {"dataEmissao", dataEmissao.toString(Qt::ISODateWithMs).toStdString()}});
}

void consultaDFe(int quantidadeNotas) { report(QStringLiteral("Consulta DFe"), {{"quantidadeNotas", quantidadeNotas}}); }

void balancoEstoqueSemContagemPularOuContinuar(bool editouAlgumItem, bool editouTodosItensManualmente, bool pulou,
                                               bool zerouTodos) {
    // The choice goes into the event's name, as in "Balanco estoque - Pulou sem contagem", so
    // skipping and continuing count as separate events. The three other flags travel as details,
    // in an order that differs from the parameters'.
    report(QStringLiteral("Balanco estoque - %1 sem contagem").arg(pulou ? QStringLiteral("Pulou") : QStringLiteral("Continuou")),
           {{"zerouTodos", zerouTodos},
            {"editouAlgumItem", editouAlgumItem},
            {"editouTodosItensManualmente", editouTodosItensManualmente}});
}

void balancoEstoqueZerarTodos(const QString& grupos, int quantidadeItens) {
    report(QStringLiteral("Balanco estoque - Zerou todos"),
           {{"quantidadeItens", quantidadeItens}, {"grupos", grupos.toStdString()}});
}

void balancoEstoqueFinalizarOuSalvar(bool finalizado, const QList<double>& diferencas, const QDateTime& dataHoraCriado,
                                     const QString& grupos) {
    using json = nlohmann::ordered_json;
    // These begin as JSON null and stay so for an empty list, which has no largest or smallest
    // element and would make the mean divide by zero.
    json maior, menor, media;
    if (!diferencas.isEmpty()) {
        double soma = 0;
        for (const double d : diferencas) soma += d;
        // Compared with their signs, not by magnitude: differences of -2, 0.5 and 3 give a largest
        // of 3, a smallest of -2 and a mean of 1.5 / 3 = 0.5.
        maior = DoubleExtension::toRound(*std::max_element(diferencas.cbegin(), diferencas.cend()), 2);
        menor = DoubleExtension::toRound(*std::min_element(diferencas.cbegin(), diferencas.cend()), 2);
        media = DoubleExtension::toRound(soma / static_cast<double>(diferencas.size()), 2);
    }
    // The item count is the number of differences, so a count of 0 goes with three nulls. An
    // invalid creation time is sent as null, which keeps its key in the report.
    report(QStringLiteral("Balanco estoque - %1").arg(finalizado ? QStringLiteral("Finalizou") : QStringLiteral("Salvou")),
           {{"maiorQuebra", maior},
            {"menorQuebra", menor},
            {"mediaQuebra", media},
            {"quantidadeItens", diferencas.size()},
            {"dataHoraCriado", dataHoraCriado.isValid() ? json(dataHoraCriado.toString(Qt::ISODateWithMs).toStdString()) : json()},
            {"grupos", grupos.toStdString()}});
}

void finalizacaoEntrada(const FinalizacaoEntrada& entrada) {
    double soma = 0;
    for (const double margem : entrada.margens) soma += margem;
    // The mean is taken over the margins given, not over the item count: 10, 20 and 40 give 70 / 3
    // = 23.33. Without items or without margins it is 0, which also avoids dividing by zero.
    const double media = entrada.quantidadeItens == 0 || entrada.margens.isEmpty()
                             ? 0
                             : DoubleExtension::toRound(soma / static_cast<double>(entrada.margens.size()), 2);
    // An empty invoice id is sent as null, not as an empty text.
    report(QStringLiteral("Entrada"), {{"quantidadeItens", entrada.quantidadeItens},
                                       {"itensCadastrado", entrada.itensCadastrado},
                                       {"itensVinculadoAutomaticamente", entrada.itensVinculadoAutomaticamente},
                                       {"itensVinculadoManualmente", entrada.itensVinculadoManualmente},
                                       {"itensSemCodigoBarras", entrada.itensSemCodigoBarras},
                                       {"mediaMargem", media},
                                       {"tipoEntrada", entrada.tipoEntrada},
                                       {"idEntrada", entrada.idEntrada.toStdString()},
                                       {"idNotaFiscal", entrada.idNotaFiscal.isEmpty()
                                                            ? nlohmann::ordered_json()
                                                            : nlohmann::ordered_json(entrada.idNotaFiscal.toStdString())}});
}

void nfc(const QString& modelo, double valorTotal, bool producao, bool offline) {
    // The model itself serves as the event's name, so each model is reported as an event of its
    // own. The total goes out unrounded, unlike that of a copied sale.
    report(modelo, {{"valorTotal", valorTotal},
                    {"ambiente", producao ? "produção" : "homologação"},
                    {"offline", offline}});
}

void vendaCopiada(double valorTotal, const QString& tipoVenda, const QString& idVenda, int qtdItens) {
    report(QStringLiteral("Venda copiada"), {{"valorTotal", DoubleExtension::toRound(valorTotal, 2)},
                                             {"tipoVenda", tipoVenda.toStdString()},
                                             {"idVenda", idVenda.toStdString()},
                                             {"qtdItens", qtdItens}});
}

void pixPDV(const QString& evento, const QString& parcela, double valorAdicionalTaxa, double valor,
            const std::optional<PixPdvPago>& pago) {
    // The time is that of raising the report, not of its delivery, and comes from the replaceable
    // application clock. Both amounts are sent as given, without rounding.
    nlohmann::ordered_json proprios{{"dataHoraAtual", Clock::current().now().toString(Qt::ISODateWithMs).toStdString()},
                                    {"valor", valor},
                                    {"valorAdicionalTaxa", valorAdicionalTaxa},
                                    {"parcela", parcela.toStdString()}};
    // Without a payment both keys are left out altogether. A payment with no invoicing time still
    // sends "faturadoEm", as null, so the two cases can be told apart.
    if (pago) {
        proprios["faturadoEm"] = pago->faturadoEm ? nlohmann::ordered_json(pago->faturadoEm->toString(Qt::ISODateWithMs).toStdString())
                                                  : nlohmann::ordered_json(nullptr);
        proprios["pixEndToEndId"] = pago->pixEndToEndId.toStdString();
    }
    report(evento, proprios);
}

}  // namespace ColetaDadosUtil
