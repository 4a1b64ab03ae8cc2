#include "app/modules/nota_fiscal/dtos/dados_envio_nota_fiscal.h"

std::optional<EnviNFe> DadosEnvioNotaFiscal::getEnviNFe() const {
    if (xmlEnviado.isNull()) return std::nullopt;
    EnviNFe envi;
    envi.parse(XmlElement::fromXml(xmlEnviado));
    return envi;
}
