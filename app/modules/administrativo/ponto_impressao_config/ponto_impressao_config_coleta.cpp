/*
 * Turns a print point into the JSON details of a usage event and hands them, with the product
 * count, to ColetaDadosUtil.
 */
#include "app/modules/administrativo/ponto_impressao_config/ponto_impressao_config_coleta.h"

#include "app/shared/utils/coleta_dados_util.h"

namespace ponto_impressao_config_coleta {

void enviar(const PontoImpressaoConfigDto& ponto, int quantidadeProdutos) {
    nlohmann::ordered_json detalhes = nlohmann::ordered_json::object();
    detalhes["descricao"] = ponto.descricao.toStdString();
    detalhes["servidor"] = ponto.servidor.toStdString();
    detalhes["porta"] = ponto.porta.toStdString();
    detalhes["fonteAumentada"] = ponto.aumentarFonteImpressao;
    detalhes["tipoComunicacao"] = "Impressão via rede";
    // The reel goes out as its readable description, while toMap in the repository stores the
    // enum's numeric value for the same field.
    detalhes["bobina"] = EnumTamanhoBobinaImpressoraHelper::description(ponto.tamanhoBobinaImpressora).toStdString();
    detalhes["numeroColunas"] = ponto.numeroColunas;
    ColetaDadosUtil::pontoImpressao(detalhes, quantidadeProdutos);
}

}  // namespace ponto_impressao_config_coleta
