#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

#include "app/modules/app_config/dtos/app_config_default_uf_dto.h"
#include "app/modules/app_config/dtos/customizacao_app.h"
#include "app/modules/app_config/dtos/numero_consultas_cadastro_automatico_produto.h"
#include "app/modules/pdv/enums/paginas_pdv_enum.h"
#include "app/modules/pdv/submodules/venda/enums/enum_forma_pagamento.h"
#include "app/shared/dtos/i_base_dto.h"

// This installation's own settings (the single row of app_config). The remembered password
// is held in plain here; only its encrypted form is stored.
class AppConfigDto : public IBaseDto {
public:
    bool hideConfigNotaFiscal = false;
    QString fonteNcm;
    bool emailVerificado = false;
    QString codigoEmailVerificado;
    bool tutorialCadastroAutomaticoProduto = false;
    bool tutorialImportarCliente = false;
    NumeroConsultasCadastroAutomaticoProduto numeroConsultasCadastroAutomaticoProduto;
    QString tokenApi;
    bool contaAtivada = false;
    int qtdReenvioEmailAtivacao = 0;
    QDateTime dataHoraUltimoReenvioEmailAtivacao;
    QString ultimoHistoricoVersoesExibido;
    QString versaoMinima;
    QString idOperador;
    // The remembered operator's password in its stored form (as in operador.senha), never in clear.
    QString senhaOperadorLogado;
    int qtdReenvioEmailRecuperarSenha = 0;
    QDateTime dataHoraUltimoReenvioEmailRecuperarSenha;
    CustomizacaoApp customizacaoApp = CustomizacaoApp::padrao();
    QString serialAplicativo;
    QString serialHardware;
    bool migracaoSerialRealizada = false;
    bool apenasProdutosComEstoque = false;
    bool exibirEstoque = false;
    bool solicitarCpf = true;
    std::optional<bool> definirLimiteCpf;
    std::optional<double> valorLimiteCpf;
    bool exibirProdutosPdvEmGrid = true;
    QDateTime dataHoraUltimoReenvioEmailRestaurarBackup;
    int qtdReenvioEmailRestaurarBackup = 0;
    bool hideSincronizacaoDesabilitada = false;
    bool hideValoresDashboard = false;
    PaginasPdvEnum paginaPrincipalPdv = PaginasPdvEnum::produtos;
    QList<EnumFormaPagamento> formasPagamentoPdvHabilitadas;
    std::optional<EnumFormaPagamento> formaPagamentoPadrao = EnumFormaPagamento::dinheiro;
    // Never stored: attached by the service when it reads the settings.
    std::optional<QList<AppConfigDefaultUfDto>> appConfigDefaultUf;

    // The amount above which the counter asks for the CPF, and whether that limit applies:
    // the device's own values, else the defaults of the company's state. Throws when the
    // per-state list is attached and holds no entry for uf.
    std::optional<double> valorLimiteCpfOrDefault(const QString& uf) const;
    std::optional<bool> definirLimiteValorOrDefault(const QString& uf) const;

    // E-mail throttling: three resends within an hour block the next one until the hour has
    // passed. Times are in microseconds.
    qint64 tempoUltimoReenvioEmailAtivacao(const QDateTime& agora = QDateTime::currentDateTime()) const;
    qint64 tempoRestanteLiberacaoReenvioEmailAtivacao(const QDateTime& agora = QDateTime::currentDateTime()) const;
    bool isReenvioEmailAtivacaoBloqueado(const QDateTime& agora = QDateTime::currentDateTime()) const;
    qint64 tempoUltimoReenvioEmailRecuperacaoSenha(const QDateTime& agora = QDateTime::currentDateTime()) const;
    qint64 tempoRestanteLiberacaoReenvioEmailRecuperacaoSenha(
        const QDateTime& agora = QDateTime::currentDateTime()) const;
    bool isReenvioEmailRecuperacaoSenhaBloqueado(const QDateTime& agora = QDateTime::currentDateTime()) const;

    // The payment methods a new installation offers at the counter: every means of payment
    // but "outros", in declaration order.
    static QList<EnumFormaPagamento> formasPagamentoPadrao();

private:
    const AppConfigDefaultUfDto* defaultDoEstado(const QString& uf) const;
};
