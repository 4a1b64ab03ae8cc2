#pragma once

#include <QImage>
#include <algorithm>
#include <functional>
#include <memory>

#include "app/modules/comprovante/services/comprovante_service.h"
#include "pkg_nota_fiscal_eletronica/src/nfe_builder/env_nfe/envi_nfe.h"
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
    std::optional<ImpressoraConfigDto> get() const override {
        if (aoLer) aoLer();
        return dados;
    }
    std::optional<ImpressoraConfigDto> dados;
    // Runs on the printing thread at each read: a test holds a print there while the screen moves on.
    std::function<void()> aoLer;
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

// The text lines of the one job a printer got (none when it got no job or several).
inline QStringList linhasDoJob(const NetworkPrinterCapture& impressora) {
    if (!impressora.esperarJobs(1)) return {};
    const QList<QByteArray> jobs = impressora.jobs();
    return jobs.size() == 1 ? EscPosDecoder::linhas(jobs.first()) : QStringList();
}

// The first line that starts (leading blanks aside) with `inicio`, trimmed; empty when none.
inline QString linhaQueComeca(const QStringList& linhas, const QString& inicio) {
    for (const QString& linha : linhas)
        if (linha.trimmed().startsWith(inicio)) return linha.trimmed();
    return QString();
}

// A one-line `textLeftAndRight`: the label at the start, the value at the end.
inline bool temPar(const QStringList& linhas, const QString& esquerda, const QString& direita) {
    return std::any_of(linhas.cbegin(), linhas.cend(), [&](const QString& linha) {
        return linha.startsWith(esquerda) && linha.trimmed().endsWith(direita);
    });
}

inline bool temTexto(const QStringList& linhas, const QString& texto) {
    return std::any_of(linhas.cbegin(), linhas.cend(), [&](const QString& linha) { return linha.contains(texto); });
}

// A stored fiscal document of `nfe`, authorised with a protocol.
inline NotaFiscalDto notaDe(const NFe& nfe, EnumModelo modelo) {
    EnviNFe envi;
    envi.versao = QStringLiteral("4.00");
    envi.idLote = QStringLiteral("1");
    envi.indSinc = QStringLiteral("1");
    envi.nfe = {nfe};
    NotaFiscalDto nota;
    nota.modelo = modelo;
    nota.autorizacao.xmlEnviado = envi.build().toXml();
    nota.autorizacao.protocolo = 135240000012345;
    nota.dataHoraEmissao = QDateTime(QDate(2024, 5, 10), QTime(10, 0));
    return nota;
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
