#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>
#include <nlohmann/json.hpp>

// The catalogue of usage reports the maker counts whose details are plain values; each is
// handed to the usage transport (coleta_dados.h) without waiting and never fails its caller.
namespace ColetaDadosUtil {

// "Limpar XMLs" with "qtdXmlsApagados"; nothing when no file was deleted.
void limparXmls(int quantidade);
// "Login" with the default details only: an operator logged in, or took the device back from
// the self-service kiosk.
void realizouLogin();
// "Menu fiscal PAF-NFC-e" with "registro", the function used.
void menuFiscalPAFNFCe(const QString& registro);
// "Pedido do Catálogo Online duplicado" with "idCatalogoOnline".
void catalogoOnlineDuplicado(const QString& idCatalogoOnline);
// "NF importada" with "chaveAcesso", "valorTotal" (to the cent) and "dataEmissao" (ISO 8601): a
// supplier's NF-e imported from its XML file.
void notaFiscalCompraImportada(const QString& chaveAcesso, double valorTotal, const QDateTime& dataEmissao);
// "Consulta DFe" with "quantidadeNotas", the documents a query brought.
void consultaDFe(int quantidadeNotas);
// "Balanco estoque - Pulou sem contagem" (or "Continuou") with "zerouTodos", "editouAlgumItem"
// and "editouTodosItensManualmente".
void balancoEstoqueSemContagemPularOuContinuar(bool editouAlgumItem, bool editouTodosItensManualmente, bool pulou,
                                               bool zerouTodos);
// "Impressora" with the groups "impressora" and "gaveta" the printer settings make of
// themselves.
void impressoraConfig(const nlohmann::ordered_json& impressora, const nlohmann::ordered_json& gaveta);
// "Ponto de impressão" with the point's own details and "quantidadeProdutos".
void pontoImpressao(const nlohmann::ordered_json& ponto, int quantidadeProdutos);
// "Balanco estoque - Zerou todos" with "quantidadeItens" and "grupos".
void balancoEstoqueZerarTodos(const QString& grupos, int quantidadeItens);

// "Balanco estoque - Finalizou" (or "Salvou" for a count kept pending) with "maiorQuebra",
// "menorQuebra" and "mediaQuebra" (the largest, smallest and mean of `diferencas`, each item's
// counted quantity minus its stock before, rounded), "quantidadeItens", "dataHoraCriado" and
// "grupos". A count without items sends the three figures as null.
void balancoEstoqueFinalizarOuSalvar(bool finalizado, const QList<double>& diferencas, const QDateTime& dataHoraCriado,
                                     const QString& grupos);

// What a finished stock entry counts of its lines.
struct FinalizacaoEntrada {
    int quantidadeItens = 0;
    // Lines whose product was neither found for them nor chosen by hand: registered from them.
    int itensCadastrado = 0;
    int itensVinculadoAutomaticamente = 0;
    int itensVinculadoManualmente = 0;
    // Lines whose invoice line carries no GTIN, manual lines included.
    int itensSemCodigoBarras = 0;
    // The cost-managed products' margins.
    QList<double> margens;
    int tipoEntrada = 0;
    QString idEntrada;
    // Empty for a manual entry: sent as null.
    QString idNotaFiscal;
};
// "Entrada" with those counts and "mediaMargem", the margins' mean to the cent (0 for an entry
// without lines or without margins).
void finalizacaoEntrada(const FinalizacaoEntrada& entrada);

// The document model's name ("NFC-e", "NF-e") with "valorTotal", "ambiente" ("produção" or
// "homologação") and "offline": a fiscal document issued and stored.
void nfc(const QString& modelo, double valorTotal, bool producao, bool offline);

// "Venda copiada" with "valorTotal" (to the cent), "tipoVenda" (its description), "idVenda" and
// "qtdItens": an old order's items copied into the sale at the counter.
void vendaCopiada(double valorTotal, const QString& tipoVenda, const QString& idVenda, int qtdItens);

// What a paid digital-account charge adds to its report.
struct PixPdvPago {
    std::optional<QDateTime> faturadoEm;
    QString pixEndToEndId;
};
// `evento` ("Pix PDV - Pago", "Pix PDV - Estornado", ...) with "dataHoraAtual", "valor",
// "valorAdicionalTaxa" and "parcela" (the charge's label); a paid one also with "faturadoEm"
// (null when unknown) and "pixEndToEndId".
void pixPDV(const QString& evento, const QString& parcela, double valorAdicionalTaxa, double valor,
            const std::optional<PixPdvPago>& pago = std::nullopt);

}  // namespace ColetaDadosUtil
