#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "app/modules/administrativo/paf/dto/registros_paf_nfce/registro_a2_total_diario_de_meios_de_pagamento_paf_nfce_dto.h"
#include "app/modules/administrativo/paf/dto/registros_paf_nfce/registro_e2_relacao_mercadorias_em_estoque_paf_nfce_dto.h"
#include "app/modules/administrativo/paf/dto/registros_paf_nfce/registro_j1_nfce_emitida_pelo_paf_nfce_dto.h"
#include "app/modules/administrativo/paf/dto/registros_paf_nfce/registro_j2_detalhes_da_nfce_emitidas_em_contingencia_paf_nfce_dto.h"
#include "app/modules/administrativo/paf/dto/registros_paf_nfce/registro_p2_relacao_mercadorias_servicos_paf_nfce_dto.h"
#include "app/modules/administrativo/paf/dto/registros_paf_nfce/registro_s2_mesa_conta_de_cliente_abertas_paf_nfce_dto.h"
#include "app/modules/administrativo/paf/dto/registros_paf_nfce/registro_s3_itens_mesa_conta_de_cliente_abertas_paf_nfce_dto.h"
#include "app/modules/administrativo/paf/dto/registros_paf_nfce/registro_u1_identificacao_estabelecimento_paf_nfce_dto.h"

// Where the registry file's records come from: U1, then each list read one record at a time,
// so the file is written while it is read.
struct LeiturasRegistroPAFNFCe {
    template <typename Registro>
    using Leitura = std::function<void(const std::function<void(const Registro&)>&)>;

    RegistroU1IdentificacaoEstabelecimentoPAFNFCeDto identificacaoDoEstabelecimento;
    Leitura<RegistroA2TotalDiarioDeMeiosDePagamentoPAFNFCeDto> totalDiarioDeMeiosDePagamento;
    // The catalogue's two lists from one reading: its P2 records to the first reader, its E2
    // records to the second, in any interleaving.
    std::function<void(const std::function<void(const RegistroP2RelacaoMercadoriasServicosPAFNFCeDto&)>&,
                       const std::function<void(const RegistroE2RelacaoMercadoriasEmEstoquePAFNFCeDto&)>&)>
        relacaoDeMercadoriasServicosEEstoque;
    Leitura<RegistroS2MesaContaDeClienteAbertasPAFNFCeDto> mesaContaDeClienteAbertas;
    Leitura<RegistroS3ItensMesaContaDeClienteAbertasPAFNFCeDto> itensMesaContaDeClienteAbertas;
    Leitura<RegistroJ1NFCeEmitidaPeloPAFNFCeDto> nfceEmitidaPeloPAF;
    Leitura<RegistroJ2DetalhesDaNFCeEmitidasEmContingenciaPAFNFCeDto> detalhesDaNFCeEmitidasEmContingencia;

    // The text in the file's order, handed to `linha` in pieces of whole lines, each ending in
    // CR LF, as their records are read; the E2 lines wait for the last P2 line. A number that
    // does not fit its field throws at its record, after the lines before.
    void escreverArquivo(const std::function<void(const QString&)>& linha) const;
};

// The registry file of the establishment: U1, then the seven lists in this order.
struct RegistroPAFNFCeDto {
    RegistroU1IdentificacaoEstabelecimentoPAFNFCeDto identificacaoDoEstabelecimento;
    QList<RegistroA2TotalDiarioDeMeiosDePagamentoPAFNFCeDto> totalDiarioDeMeiosDePagamento;
    QList<RegistroP2RelacaoMercadoriasServicosPAFNFCeDto> relacaoDeMercadoriasEServicos;
    QList<RegistroE2RelacaoMercadoriasEmEstoquePAFNFCeDto> relacaoDeMercadoriasEmEstoque;
    QList<RegistroS2MesaContaDeClienteAbertasPAFNFCeDto> mesaContaDeClienteAbertas;
    QList<RegistroS3ItensMesaContaDeClienteAbertasPAFNFCeDto> itensMesaContaDeClienteAbertas;
    QList<RegistroJ1NFCeEmitidaPeloPAFNFCeDto> nfceEmitidaPeloPAF;
    QList<RegistroJ2DetalhesDaNFCeEmitidasEmContingenciaPAFNFCeDto> detalhesDaNFCeEmitidasEmContingencia;

    // The whole text, every line ending in CR LF. Throws, before any text is given, for a
    // number that does not fit its field.
    QString montarArquivo() const;
};
