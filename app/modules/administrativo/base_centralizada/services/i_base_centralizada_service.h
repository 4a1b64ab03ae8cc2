#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "app/modules/administrativo/base_centralizada/dtos/base_centralizada_dto.h"
#include "app/modules/administrativo/dados_empresa/dtos/dados_empresa_dto.h"

class LoadingDialogController;

// The centralised-base row of this installation and the company's registration on the
// central server, as the onboarding uses them.
class IBaseCentralizadaService {
public:
    virtual ~IBaseCentralizadaService() = default;

    virtual std::optional<BaseCentralizadaDto> get() const = 0;
    virtual BaseCentralizadaDto saveOrUpdate(const BaseCentralizadaDto& record) = 0;

    // Where the company's central server runs, as the maker's portal knows it for the
    // company's CPF/CNPJ; the cloud when the portal says nothing. Fails with "Dados empresa
    // não cadastrado." without a company.
    virtual EnumAmbienteServidorCloud consultaApiAmbienteServidorCloudNoPortal(
        const std::optional<DadosEmpresaDto>& dadosEmpresa) = 0;
    // Whether the company is registered on the central server.
    virtual bool empresaCadastrada(const QString& cpfCnpj) = 0;
    // Takes over the company's registration with this device in it; stored as the row.
    virtual BaseCentralizadaDto buscarCadastroNoCloud(const nlohmann::ordered_json& deviceInfo) = 0;
    // Runs (or resumes) the company's first load, with its progress in the dialog.
    virtual void realizarSincronizacaoInicial(LoadingDialogController& dialog, const BaseCentralizadaDto& record) = 0;
    // Stores the server environment and the local server's address in the row.
    virtual BaseCentralizadaDto atualizaAmbienteServidorCloud(EnumAmbienteServidorCloud ambiente,
                                                              const QString& ipServidorLocal) = 0;
};
