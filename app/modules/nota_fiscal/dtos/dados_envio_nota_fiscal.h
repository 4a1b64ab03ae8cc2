#pragma once

#include <QByteArray>
#include <optional>

#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/envi_nfe.h"

// What was sent to SEFAZ for one exchange and what came back: UTF-8 bytes, never text.
struct DadosEnvioNotaFiscal {
    QByteArray xmlEnviado;
    QByteArray xmlRetornado;
    std::optional<qint64> protocolo;

    // The sent batch read as the model; none when nothing was sent.
    std::optional<EnviNFe> getEnviNFe() const;
};
