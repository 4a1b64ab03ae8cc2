/*
 * Implements the address edit model: writes that signal changes, conversion from and to the DTO,
 * and equality with a matching hash. Equality and hash both work on trimmed texts and on the
 * city's name alone, so a change to one must be made in the other. The city is a store of its own,
 * and its signals are not forwarded by the address.
 */
#include "app/shared/stores/endereco_store.h"

#include <QHash>

namespace {

// Absent stays absent, so it never equals an empty text.
QString enderecoStoreComparable(const QString& value) {
    return value.isNull() ? QString() : value.trimmed();
}

// Absence is settled first, because QString's own comparison would call a null text and an empty
// one equal.
bool enderecoStoreSame(const QString& a, const QString& b) {
    if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
    return a.trimmed() == b.trimmed();
}

QString enderecoStoreNomeCidade(const CidadeStore* cidade) {
    return cidade ? cidade->descricao : QString();
}

}  // namespace

// The isNull test catches a move between absent and empty, which != does not see: null to "" is
// stored and signalled.
QString EnderecoStore::set(QString& field, const QString& value) {
    if (field != value || field.isNull() != value.isNull()) {
        field = value;
        emit changed();
    }
    return field;
}

// The returned pointer is not owned by the caller; it may dangle once another city replaces this
// one.
CidadeStore* EnderecoStore::setCidade(std::shared_ptr<CidadeStore> cidade) {
    cidade_ = std::move(cidade);
    emit changed();
    return cidade_.get();
}

void EnderecoStore::fromDto(const std::optional<EnderecoDto>& endereco) {
    if (!endereco) return;
    QSignalBlocker quiet(this);  // one change signal for the whole address
    logradouro_ = endereco->logradouro;
    numero_ = endereco->numero;
    cep_ = endereco->cep;
    complemento_ = endereco->complemento;
    bairro_ = endereco->bairro;
    pontoReferencia_ = endereco->pontoReferencia;
    // A new city store is built rather than the current one refilled, so a pointer taken earlier
    // from cidade() does not show the loaded city.
    if (endereco->cidade) {
        auto cidade = std::make_shared<CidadeStore>();
        cidade->fromDto(*endereco->cidade);
        cidade_ = cidade;
    } else {
        cidade_.reset();
    }
    // The blocker would swallow the signal below if it were still active.
    quiet.unblock();
    emit changed();
}

EnderecoDto EnderecoStore::toDto() const {
    EnderecoDto dto;
    dto.logradouro = logradouro_;
    dto.numero = numero_;
    dto.cep = cep_;
    dto.complemento = complemento_;
    dto.bairro = bairro_;
    if (cidade_) dto.cidade = cidade_->toDto();
    dto.pontoReferencia = pontoReferencia_;
    return dto;
}

bool EnderecoStore::operator==(const EnderecoStore& other) const {
    if (this == &other) return true;
    return enderecoStoreSame(logradouro_, other.logradouro_) &&
           enderecoStoreSame(numero_, other.numero_) && enderecoStoreSame(cep_, other.cep_) &&
           enderecoStoreSame(complemento_, other.complemento_) &&
           enderecoStoreSame(bairro_, other.bairro_) &&
           enderecoStoreSame(enderecoStoreNomeCidade(cidade_.get()),
                             enderecoStoreNomeCidade(other.cidade_.get())) &&
           enderecoStoreSame(pontoReferencia_, other.pontoReferencia_);
}

// One line per field; an absent text prints as "null" and an empty one as nothing after the colon.
QString EnderecoStore::toString() const {
    const auto line = [](const char* name, const QString& value) {
        return QString::fromLatin1(name) + QStringLiteral(": ") +
               (value.isNull() ? QStringLiteral("null") : value) + QLatin1Char('\n');
    };
    return line("logradouro", logradouro_) + line("numero", numero_) + line("cep", cep_) +
           line("complemento", complemento_) + line("bairro", bairro_) +
           line("cidade", enderecoStoreNomeCidade(cidade_.get())) +
           line("pontoReferencia", pontoReferencia_);
}

// Absent and empty texts may hash alike although they compare as different; that costs a
// collision, not a wrong match.
size_t qHash(const EnderecoStore& store, size_t seed) {
    const QString cidade = store.cidade() ? store.cidade()->descricao : QString();
    return qHashMulti(seed, enderecoStoreComparable(store.logradouro()),
                      enderecoStoreComparable(store.numero()), enderecoStoreComparable(store.cep()),
                      enderecoStoreComparable(store.complemento()),
                      enderecoStoreComparable(store.bairro()), enderecoStoreComparable(cidade),
                      enderecoStoreComparable(store.pontoReferencia()));
}
