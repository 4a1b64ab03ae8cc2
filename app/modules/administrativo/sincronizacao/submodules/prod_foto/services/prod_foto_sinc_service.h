#pragma once

#include "app/modules/administrativo/sincronizacao/services/record_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/prod_foto/contracts/prod_foto_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/prod_foto/services/i_prod_foto_sinc_service.h"
#include "app/modules/produto/submodules/prod_foto/repositories/prod_foto_repository_local.h"

// Photos are never sent at the initial upload: each went up when it was taken.
class ProdFotoSincService
    : public RecordSincService<ProdFotoDto, ProdFotoContract, ProdFotoRepositoryLocal, IProdFotoSincService> {
public:
    using RecordSincService::RecordSincService;

    QString endPoint() const override { return QStringLiteral("prodFotos"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("fotos"); }
    int dadosPorRequisicaoBuscaInicial() const override { return 20; }

    void enviarCargaInicial(LoadingDialogController&) override {}
};
