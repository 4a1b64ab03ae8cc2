/*
 * Holds the state of the device settings page and runs its operations: loading, measuring the XML,
 * switching the audit trail, clearing old XML and building the audit report. The slow calls may
 * run on a worker, so state is read and written by hopping to the controller's own thread, while
 * the service calls stay on the caller's. Each hop finishes before the caller goes on, which is
 * why its lambdas can capture locals by reference. Failures are passed on to the caller after the
 * state is put right.
 */
#include "app/modules/administrativo/config_dispositivo/controllers/config_dispositivo_controller.h"

#include "app/app_controller.h"
#include "app/modules/auditoria/repositories/auditoria_repository_local.h"
#include "app/modules/nota_fiscal/services/nota_fiscal_service.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/utils/coleta_dados_util.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/date_time_extension.h"
#include "pkg_utils/extensions/string_extension.h"
#include "pkg_utils/utils/enum_capacidade_armazenamento.h"

ConfigDispositivoController::ConfigDispositivoController(Servicos servicos)
    : s_(std::move(servicos)), configStore_(ConfigDispositivoStoreFactory::novo()) {}

QString ConfigDispositivoController::armazenamentoDisplay() const {
    // Zero stands both for not measured yet and for nothing to free; either way there is no size
    // to display.
    if (bytesArmazenamento_ == 0) return QString();
    return EnumCapacidadeArmazenamentoValues::formatarBytes(bytesArmazenamento_);
}

bool ConfigDispositivoController::isCnpj() const {
    // Expects the document stored without its mask: a CNPJ has 14 characters and a CPF 11, while a
    // masked CNPJ would have 18 and fail the test.
    return s_.app && s_.app->dadosEmpresa() && s_.app->dadosEmpresa()->cpfCnpj.size() == 14;
}

void ConfigDispositivoController::setLoading(bool value) {
    OffUiThread::runOnThreadOf(this, [&] { set(loading_, value); });
}

void ConfigDispositivoController::setLoadingButton(bool value) {
    OffUiThread::runOnThreadOf(this, [&] { set(loadingButton_, value); });
}

void ConfigDispositivoController::setPeriodoSelecionado(EnumPeriodoLimpezaXml periodo) {
    OffUiThread::runOnThreadOf(this, [&] { set(periodoSelecionado_, periodo); });
}

// Without a saved record the current store stays. The loading flag is cleared on both ways out, or
// a failed read would leave the page waiting.
void ConfigDispositivoController::load() {
    setLoading(true);
    try {
        if (const std::optional<ConfigDispositivoDto> record = s_.configDispositivo->get()) {
            std::shared_ptr<ConfigDispositivoStore> lido = ConfigDispositivoStoreFactory::fromDto(*record);
            OffUiThread::runOnThreadOf(this, [&] {
                // The record was converted on the caller's thread; only the swap and the notice
                // happen here, so listeners never see a half-filled store.
                configStore_ = std::move(lido);
                notify();
            });
        }
        setBytesArmazenamento();
    } catch (...) {
        setLoading(false);
        throw;
    }
    setLoading(false);
}

void ConfigDispositivoController::setBytesArmazenamento() {
    EnumPeriodoLimpezaXml periodo{};
    // Copies the period on the controller's thread, so the long measurement below works with one
    // fixed value and does not hold that thread.
    OffUiThread::runOnThreadOf(this, [&] { periodo = periodoSelecionado_; });
    const double bytes = s_.configDispositivo->calculaTotalOcupadoXml(periodo);
    OffUiThread::runOnThreadOf(this, [&] { set(bytesArmazenamento_, bytes); });
}

// Shows the new value first and saves afterwards. It expects the opposite of the current value,
// because a failed save is undone by setting the negation.
void ConfigDispositivoController::onAuditoriaHabilitadaChanged(bool value) {
    ConfigDispositivoDto record;
    OffUiThread::runOnThreadOf(this, [&] {
        configStore_->setAuditoriaHabilitada(value);
        // The copy is taken in the same hop as the change, so the save works on a record that
        // later edits to the store do not touch.
        record = configStore_->toDto();
    });
    try {
        const ConfigDispositivoDto salvo = s_.configDispositivo->saveOrUpdate(record);
        std::shared_ptr<ConfigDispositivoStore> novo = ConfigDispositivoStoreFactory::fromDto(salvo);
        OffUiThread::runOnThreadOf(this, [&] {
            // The store is rebuilt from what the service returned, so the page continues from the
            // record as saved.
            configStore_ = std::move(novo);
            notify();
        });
    } catch (...) {
        OffUiThread::runOnThreadOf(this, [&] { configStore_->setAuditoriaHabilitada(!value); });
        throw;
    }
}

int ConfigDispositivoController::onConfirmLimparXmls(const QString& documento,
                                                     const std::function<void(const QString&)>& progresso) {
    // Both documents are compared without mask or outer spaces, so "12.345.678/0001-95" matches a
    // stored "12345678000195".
    const QString digitado = StringExtension::removerMaskCpfCnpj(StringExtension::trim(documento));
    const std::optional<DadosEmpresaDto> empresa = s_.app ? s_.app->dadosEmpresa() : std::nullopt;
    const QString daEmpresa = empresa ? StringExtension::removerMaskCpfCnpj(StringExtension::trim(empresa->cpfCnpj)) : QString();
    // A missing company is tested by itself: its document is then an empty text, which an empty
    // entry would match. The exception leaves before anything is cleared.
    if (!empresa || digitado != daEmpresa) throw AppException(labelCpfCnpj() + QStringLiteral(" informado não confere."));
    EnumPeriodoLimpezaXml periodo{};
    OffUiThread::runOnThreadOf(this, [&] { periodo = periodoSelecionado_; });
    const int limpos = s_.notaFiscal->limparXmls(progresso, periodo);
    // A run that cleared nothing is not reported.
    if (limpos > 0) ColetaDadosUtil::limparXmls(limpos);
    return limpos;
}

// Prepares the report's heading from the company, reads the rows on a worker and fills them in
// afterwards. Since this is a coroutine, its exceptions reach the caller when the task is awaited.
QCoro::Task<std::unique_ptr<IReport>> ConfigDispositivoController::gerarReport() {
    const std::optional<DadosEmpresaDto> empresa = s_.app ? s_.app->dadosEmpresa() : std::nullopt;
    if (!empresa) throw AppException(QStringLiteral("Não foi possível carregar os dados da empresa."));
    auto relatorio = std::make_unique<Report<RegistroAuditoriaDto>>();
    relatorio->title = QStringLiteral("Registros de auditoria");
    relatorio->companyName = empresa->nome;
    relatorio->logo = empresa->logoEmpresa;
    // The titles and the values of rowMapper are matched by position, eight of each; a column
    // added, removed or moved here needs the same change there.
    for (const char* titulo : {"Id", "Data e hora", "Tabela", "Operação", "Id registro", "Id operador", "Dados anteriores",
                               "Dados novos"})
        relatorio->columns << ReportColumn{.title = QString::fromUtf8(titulo), .flex = 1, .alignment = ReportAlignment::centerLeft};
    relatorio->rowMapper = [](const RegistroAuditoriaDto& r) {
        return QVariantList{r.id, DateTimeExtension::formatted(r.dataHora), r.tabela, r.operacao, r.idRegistro, r.idOperador,
                            r.dadosAnteriores, r.dadosNovos};
    };
    // The trail runs to twelve thousand rows: read on a worker, with the receipt settings, so the
    // window stays alive and shows that the report is being made.
    struct Leitura {
        std::optional<ConfigComprovantesDto> comprovantes;
        QList<RegistroAuditoriaDto> registros;
    };
    // Shared by the coroutine and the worker, so the results have a place to go even if one of
    // them ends first.
    auto lida = std::make_shared<Leitura>();
    // Captures the services and not the controller, so the worker touches no page state.
    std::function<void()> ler = [comprovantes = s_.configComprovantes, auditoria = s_.auditoria, lida] {
        lida->comprovantes = comprovantes->get();
        lida->registros = auditoria->getRegistros();
    };
    // The worker's exception comes back as a value, null on success, and is thrown again on this
    // side.
    const std::exception_ptr falha = co_await OffUiThread::outcomeOf(std::move(ler));
    if (falha) std::rethrow_exception(falha);
    // With no saved receipt settings the report is made without the logo.
    relatorio->showLogo = lida->comprovantes && lida->comprovantes->habilitadoLogoEmpresa;
    relatorio->data = std::move(lida->registros);
    co_return std::move(relatorio);
}
