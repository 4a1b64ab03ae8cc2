#pragma once

#include <QCoreApplication>
#include <QMutex>
#include <QStringList>
#include <QThread>

#include "app/modules/dashboard/controllers/dashboard_controller.h"
#include "pkg_utils/exceptions/app_exception.h"

// Steps of the home screen's load that write down their names as they run (some on workers),
// each able to fail with the service's own message. Each notes whether it ran on the interface
// thread, and so does what a reading step answers to apply.
struct GravadorDashboard {
    QMutex mutex;
    QStringList passos;
    QStringList naInterface;
    QStringList aplicados;
    QStringList aplicadosForaDaInterface;
    QString falhar;
    std::optional<AppConfigDto> appConfig;
    double armazenamento = 10.0;
    bool needUpdate = true;
    bool hasToUpdate = false;
    std::optional<NfeConfigDto> nfeConfig = NfeConfigDto();
    QList<AppConfigDto> salvos;
    QList<NfeConfigDto> nfeSalvas;
    std::optional<bool> dorvakHabilitado;
    std::optional<QString> cnpjDosPollers;

    static bool naThreadDaInterface() { return QThread::currentThread() == QCoreApplication::instance()->thread(); }

    void passo(const char* nome) {
        const QString n = QString::fromLatin1(nome);
        {
            QMutexLocker lock(&mutex);
            passos << n;
            if (naThreadDaInterface()) naInterface << n;
        }
        if (falhar == n) throw AppException(QStringLiteral("Falhou: ") + n);
    }

    // A reading step: notes its name where it runs, then answers what notes its application.
    DashboardController::Passos::Aplicar leitura(const char* nome) {
        passo(nome);
        return [this, n = QString::fromLatin1(nome)] {
            aplicados << n;
            if (!naThreadDaInterface()) aplicadosForaDaInterface << n;
        };
    }

    DashboardController::Passos passosDoController() {
        DashboardController::Passos p;
        p.porcentagemArmazenamento = [this] { passo("armazenamento"); return armazenamento; };
        p.operadorLogado = [] { return false; };
        p.semOperadores = [this] { passo("operador"); return true; };
        p.abrirLogin = [this] { passo("login"); };
        p.carregarDadosEmpresaSeFaltar = [this] { passo("dadosEmpresa"); };
        p.nfeConfig = [this] { passo("nfeConfig"); return nfeConfig; };
        p.carregarConfigMesasComandas = [this] { return leitura("mesasComandas"); };
        p.appConfig = [this] { passo("appConfig"); return appConfig; };
        p.contaDigitalConfig = [this] { passo("contaDigital"); return std::optional<ContaDigitalConfigDto>(); };
        p.configAutoatendimento = [this] { passo("autoatendimento"); return std::optional<ConfigAutoatendimentoDto>(); };
        p.verificarServicoSincronizacao = [this] { return leitura("sincronizacao"); };
        p.dorvakHabilitado = [this] { passo("configDorvak"); return true; };
        p.setDorvakHabilitado = [this](bool h) { dorvakHabilitado = h; };
        p.cpfCnpjAlterado = [] { return true; };
        p.atualizaSenhaOskelCloud = [this] { passo("senhaCloud"); };
        p.dadosEmpresa = [this] {
            passo("empresa");
            DadosEmpresaDto empresa;
            empresa.cpfCnpj = QStringLiteral("11222333000181");
            return std::optional<DadosEmpresaDto>(empresa);
        };
        p.iniciarPollersPedidos = [this](const std::optional<DadosEmpresaDto>& empresa) {
            cnpjDosPollers = empresa ? empresa->cpfCnpj : QString();
            return leitura("pollers");
        };
        p.iniciarPollingDorvak = [this] { return leitura("pollingDorvak"); };
        p.needUpdate = [this] { passo("needUpdate"); return needUpdate; };
        p.hasToUpdate = [this] { passo("hasToUpdate"); return hasToUpdate; };
        p.atualizarQuantidadeDeliveriesAguardando = [this](std::function<void()> concluido) {
            passo("deliveries");
            concluido();
        };
        p.enviarLogsApi = [this] { passo("logsApi"); };
        p.salvarAppConfig = [this](const AppConfigDto& c) { salvos << c; };
        p.salvarNfeConfig = [this](const NfeConfigDto& c) {
            passo("salvarNfe");
            nfeSalvas << c;
        };
        p.aplicarNfeConfig = [this](const NfeConfigDto&) { passo("aplicarNfe"); };
        p.temNovoCertificado = [] { return false; };
        return p;
    }
};

