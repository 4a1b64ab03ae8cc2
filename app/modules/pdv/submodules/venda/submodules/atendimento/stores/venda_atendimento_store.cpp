/*
 * Holds the session's state and moves it between the record form, the live store and a newer copy.
 * Identifier, closing flag and location change through setters that notify; base fields, ids and
 * version are assigned silently. The factory and toDto mirror each other, so a field added to the
 * record must be added to both, and to atualizarDados if a newer copy may change it.
 */
#include "app/modules/pdv/submodules/venda/submodules/atendimento/stores/venda_atendimento_store.h"

VendaAtendimentoStore::VendaAtendimentoStore(BaseStoreFields base, QString idVenda, QString idMesaConfig,
                                             QString idComandaConfig, QString identificador, bool emFechamento,
                                             QString localizacao, int versao)
    : base(std::move(base)),
      idVenda(std::move(idVenda)),
      idMesaConfig(std::move(idMesaConfig)),
      idComandaConfig(std::move(idComandaConfig)),
      versao(versao),
      identificador_(std::move(identificador)),
      emFechamento_(emFechamento),
      localizacao_(std::move(localizacao)) {}

void VendaAtendimentoStore::atualizarDados(const VendaAtendimentoStore& outra) {
    base = outra.base;
    idVenda = outra.idVenda;
    idMesaConfig = outra.idMesaConfig;
    idComandaConfig = outra.idComandaConfig;
    versao = outra.versao;
    // The notifying setters come after the plain fields, so a directly connected slot already
    // reads the new ids and version. It may still see the old location while the identifier is
    // being announced.
    setIdentificador(outra.identificador_);
    setEmFechamento(outra.emFechamento_);
    setLocalizacao(outra.localizacao_);
}

// The ids are copied as they are, so a null id stays null and avulso() gives the same answer after
// a round trip. The names differ: idMesaConfig goes to idMesa, idComandaConfig to idComanda.
VendaAtendimentoDto VendaAtendimentoStore::toDto() const {
    VendaAtendimentoDto record;
    record.base = base.toBaseDtoFields();
    record.idVenda = idVenda;
    record.idMesa = idMesaConfig;
    record.idComanda = idComandaConfig;
    record.identificador = identificador_;
    record.emFechamento = emFechamento_;
    record.localizacao = localizacao_;
    record.versao = versao;
    return record;
}

QString VendaAtendimentoStore::toString() const {
    const auto texto = [](bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); };
    const QDateTime abertura = dataHoraAbertura();
    // Only a null location prints "null"; an empty one prints nothing after the label. An invalid
    // opening time also prints "null".
    return QStringLiteral("identificador: ") + identificador_ + QStringLiteral(",\nemFechamento: ") +
           texto(emFechamento_) + QStringLiteral(",\nlocalizacao: ") +
           (localizacao_.isNull() ? QStringLiteral("null") : localizacao_) + QStringLiteral(",\navulso: ") +
           texto(avulso()) + QStringLiteral(",\ndataHoraAbertura: ") +
           (abertura.isValid() ? abertura.toString(Qt::ISODateWithMs) : QStringLiteral("null")) +
           QStringLiteral("\n    ");
}

namespace VendaAtendimentoStoreFactory {

std::shared_ptr<VendaAtendimentoStore> fromDto(const VendaAtendimentoDto& record) {
    BaseStoreFields base;
    base.fromBaseDtoFields(record.base);
    return std::make_shared<VendaAtendimentoStore>(base, record.idVenda, record.idMesa, record.idComanda,
                                                   record.identificador, record.emFechamento, record.localizacao,
                                                   record.versao);
}

}  // namespace VendaAtendimentoStoreFactory
