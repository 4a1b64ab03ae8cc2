#pragma once

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/modules/administrativo/base_centralizada/dtos/base_centralizada_dto.h"
#include "app/modules/administrativo/dados_empresa/dtos/dados_empresa_dto.h"

class LoadingDialogController;

// The centralised-base row of this installation and the company's registration on the
// central server, as the onboarding and the server-environment screens use them. Every
// operation but get and saveOrUpdate calls the central server: run them off the interface
// thread.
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

    // Changes this installation's server environment (`anterior` is the one in force before):
    // the row, the application's state, the online catalogue switched off, and on a change
    // the company's data on the previous server dropped.
    virtual void atualizaAmbienteServidorCloud(EnumAmbienteServidorCloud anterior, EnumAmbienteServidorCloud novo,
                                               const QString& ipServidorLocal) = 0;
    // Succeeds when a local-network server answers at `ip`; else fails with the reason.
    virtual void testarConexaoIpServidorLocal(const QString& ip) = 0;
};
