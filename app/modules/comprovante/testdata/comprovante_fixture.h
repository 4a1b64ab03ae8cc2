#pragma once

#include <QImage>
#include <functional>
#include <memory>

#include "app/modules/comprovante/services/comprovante_service.h"
#include "testing/escpos_decoder.h"
#include "testing/network_printer_capture.h"

// The settings the receipt service reads, held in memory so each test says what the device has.
namespace comprovante_fixture {

class Empresa : public IDadosEmpresaService {
public:
    Empresa() : IDadosEmpresaService(nullptr) {}
    std::optional<DadosEmpresaDto> get() const override { return dados; }
    std::optional<DadosEmpresaDto> dados;
};

class Impressora : public IImpressoraConfigService {
public:
    Impressora() : IImpressoraConfigService(nullptr) {}
    std::optional<ImpressoraConfigDto> get() const override { return dados; }
    std::optional<ImpressoraConfigDto> dados;
};

class Comprovantes : public IConfigComprovantesService {
public:
    Comprovantes() : IConfigComprovantesService(nullptr) {}
    std::optional<ConfigComprovantesDto> get() const override {
        ++leituras;
        return dados;
    }
    ConfigComprovantesDto dados;
    mutable int leituras = 0;
};

class Pontos : public IPontoImpressaoConfigService {
public:
    Pontos() : IPontoImpressaoConfigService(nullptr) {}
    QList<PontoImpressaoConfigDto> getAllPontosImpressaoComImpressaoHabilitada() const override {
        QList<PontoImpressaoConfigDto> habilitados;
        for (const auto& ponto : pontos)
            if (ponto.impressaoHabilitada) habilitados.append(ponto);
        return habilitados;
    }
    bool temPontoImpressaoConfigurado() const override { return !getAllPontosImpressaoComImpressaoHabilitada().isEmpty(); }
    QList<PontoImpressaoConfigDto> pontos;
};

class AppConfig : public IAppConfigService {
public:
    std::optional<AppConfigDto> get() const override { return dados; }
    AppConfigDto saveOrUpdate(const AppConfigDto& record) override { return record; }
    void saveExibirProdutosPDVEmGrid(bool) override {}
    std::optional<AppConfigDto> dados = AppConfigDto();
};

inline DadosEmpresaDto empresaPadrao() {
    DadosEmpresaDto empresa;
    empresa.razaoSocial = QStringLiteral("Padaria Pão Quente Ltda");
    empresa.nome = QStringLiteral("Pão Quente");
    empresa.cpfCnpj = QStringLiteral("12345678000195");
    empresa.inscricaoEstadual = QStringLiteral("123456789");
    empresa.fone = QStringLiteral("(11) 3333-4444");
    empresa.endereco.logradouro = QStringLiteral("Rua das Flores");
    empresa.endereco.numero = QStringLiteral("100");
    empresa.endereco.bairro = QStringLiteral("Centro");
    return empresa;
}

// The main printer at `endereco`, printing, with the columns and mode given.
inline ImpressoraConfigDto impressoraDeRede(const QString& endereco, int colunas = 48,
                                            EnumPrinterMode modo = EnumPrinterMode::desabilitado) {
    ImpressoraConfigDto config;
    config.tipoComunicacaoImpressora = EnumPrinterType::network;
    config.ipComunicacao = endereco;
    config.numeroColunas = colunas;
    config.tamanhoBobinaImpressora = colunas < 48 ? 58 : 80;
    config.impressoraHabilitada = true;
    config.configuracao = modo;
    return config;
}

inline PontoImpressaoConfigDto ponto(const QString& id, const QString& descricao, const NetworkPrinterCapture& captura,
                                     bool habilitado = true) {
    PontoImpressaoConfigDto p;
    p.base.id = id;
    p.descricao = descricao;
    p.servidor = QStringLiteral("127.0.0.1");
    p.porta = QString::number(captura.porta());
    p.numeroColunas = 48;
    p.impressaoHabilitada = habilitado;
    return p;
}

// A receipt service over the settings above.
struct Servico {
    std::shared_ptr<Empresa> empresa = std::make_shared<Empresa>();
    std::shared_ptr<Impressora> impressora = std::make_shared<Impressora>();
    std::shared_ptr<Comprovantes> comprovantes = std::make_shared<Comprovantes>();
    std::shared_ptr<Pontos> pontos = std::make_shared<Pontos>();
    std::shared_ptr<AppConfig> appConfig = std::make_shared<AppConfig>();
    ComprovanteService servico{empresa, impressora, comprovantes, pontos, appConfig};

    Servico() { empresa->dados = empresaPadrao(); }
};

}  // namespace comprovante_fixture
