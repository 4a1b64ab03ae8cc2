#pragma once

#include <QObject>
#include <functional>

// The base of the edit models: a write of a value equal to the current one is ignored,
// any other notifies `changed`; writes made inside an action notify once, when the
// outermost action ends (also when it fails).
class ObservableStore : public QObject {
    Q_OBJECT

public:
    explicit ObservableStore(QObject* parent = nullptr) : QObject(parent) {}

signals:
    void changed();

protected:
    template <typename T>
    T set(T& field, T value) {
        if (field == value) return field;
        field = std::move(value);
        notify();
        return field;
    }

    void action(const std::function<void()>& work);
    void notify();

private:
    int depth_ = 0;
    bool pending_ = false;
};
