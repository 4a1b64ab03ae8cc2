#include "app/modules/administrativo/balanca_checkout_config/controllers/balanca_checkout_config_controller.h"

#include <QRegularExpression>

#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/stores/loading_scope.h"
#include "pkg_balanca_checkout/serial/serial_plugin.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace balanca_checkout_config_controller_detail {

// The usual values, then the stored one when it is none of them.
QList<int> comGuardado(QList<int> lista, std::optional<int> guardado) {
    if (guardado && !lista.contains(*guardado)) lista << *guardado;
    return lista;
}

}  // namespace balanca_checkout_config_controller_detail

BalancaCheckoutConfigController::BalancaCheckoutConfigController(std::shared_ptr<IBalancaCheckoutConfigService> service,
                                                                 SerialPlugin& serial, LerPeso lerPeso)
    : service_(std::move(service)),
      serial_(serial),
      lerPeso_(std::move(lerPeso)),
      store_(BalancaCheckoutConfigStoreFactory::padrao()) {}

void BalancaCheckoutConfigController::load() {
    const LoadingScope carregando(*this);
    const std::optional<BalancaCheckoutConfigDto> record = service_->get();
    std::shared_ptr<BalancaCheckoutConfigStore> lido =
        record ? BalancaCheckoutConfigStoreFactory::fromDto(*record) : BalancaCheckoutConfigStoreFactory::padrao();
    OffUiThread::runOnThreadOf(this, [&] {
        store_ = std::move(lido);
        emit storeChanged();
        carregarPortasSeriais();
        carregarBaudRates();
        carregarBits();
    });
}

void BalancaCheckoutConfigController::save() {
    const LoadingScope carregando(*this);
    BalancaCheckoutConfigDto record;
    OffUiThread::runOnThreadOf(this, [&] { record = store_->toDto(); });
    service_->saveOrUpdate(record);
}

void BalancaCheckoutConfigController::deleteRecord() {
    throw AppException(QStringLiteral("Não é permitido deletar a configuração de balança."));
}

void BalancaCheckoutConfigController::afterSave() { Navigator::instance().popRoute(); }

void BalancaCheckoutConfigController::carregarPortasSeriais() {
    QStringList portas;
    for (const QString& porta : serial_.listarPortasDisponiveis())
        if (!portas.contains(porta)) portas << porta;
    const QString guardada = store_->valores().porta;
    if (!guardada.trimmed().isEmpty() && !portas.contains(guardada)) portas << guardada;
    portas_ = portas;
    emit listasChanged();
}

void BalancaCheckoutConfigController::carregarBaudRates() {
    baudRates_ = balanca_checkout_config_controller_detail::comGuardado({2400, 4800, 9600, 115200}, store_->valores().baudRate);
    emit listasChanged();
}

void BalancaCheckoutConfigController::carregarBits() {
    bits_ = balanca_checkout_config_controller_detail::comGuardado({5, 6, 7, 8}, store_->valores().bits);
    emit listasChanged();
}

bool BalancaCheckoutConfigController::informarPortaDeComunicacao(const QString& porta) {
    const QString digitada = porta.trimmed();
    if (digitada.isEmpty()) return false;
    store_->setPorta(digitada);
    carregarPortasSeriais();
    setFormChanged(true);
    return true;
}

QCoro::Task<double> BalancaCheckoutConfigController::testarComunicacao() {
    const BalancaCheckoutConfigDto& v = store_->valores();
    const auto exigir = [](bool presente, const char* mensagem) {
        if (!presente) throw AppException(QString::fromUtf8(mensagem));
    };
    exigir(v.modeloBalanca.has_value(), "Selecione o modelo.");
    exigir(!v.porta.trimmed().isEmpty(), "Informe a porta de comunicação.");
    exigir(v.baudRate.has_value(), "Selecione a velocidade de comunicação (baud rate).");
    exigir(v.bits.has_value(), "Selecione os bits de comunicação.");
    exigir(v.parity.has_value(), "Selecione o parity de comunicação.");
    exigir(v.stopBits.has_value(), "Selecione o stop bits de comunicação.");
    exigir(v.sleep.has_value(), "Selecione o sleep da comunicação.");
    exigir(v.tempoLimite.has_value(), "Selecione o tempo limite da comunicação.");
    return lerPeso_(v.toBalancaConfig());
}

QString BalancaCheckoutConfigController::textoTesteRealizado(double peso) {
    // Grams at most: three decimals, without the trailing zeros (1.5, 1.234).
    static const QRegularExpression zerosFinais(QStringLiteral("\\.?0+$"));
    return QStringLiteral("Comunicação realizada com sucesso!\nPeso: ") + QString::number(peso, 'f', 3).remove(zerosFinais);
}
