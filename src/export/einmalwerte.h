#pragma once

#include <exception>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace zsf {

// Values that several pages of the site need alike, built on several threads: each is computed
// once, by the first thread that asks for it while the others wait for that, and dropped once
// every page that was counted for it has it.
template <typename Schluessel, typename Wert> class Einmalwerte {
public:
    // `seiten` more pages will ask for the value of `schluessel`; counted while the site is
    // planned.
    void Vormerken(const Schluessel& schluessel, int seiten = 1) {
        const std::lock_guard sperre(sperre_);
        eintraege_[schluessel].offen += seiten;
    }

    // The value of `schluessel`, from `rechnen` where no other thread has computed it yet.
    template <typename Rechnen>
    std::shared_ptr<const Wert> Holen(const Schluessel& schluessel, Rechnen&& rechnen) {
        std::shared_future<std::shared_ptr<const Wert>> kommend;
        std::optional<std::promise<std::shared_ptr<const Wert>>> selbst;
        {
            const std::lock_guard sperre(sperre_);
            auto& eintrag = eintraege_[schluessel];
            if (!eintrag.wert.valid())
                eintrag.wert = selbst.emplace().get_future().share();
            kommend = eintrag.wert;
        }
        if (selbst) {
            try {
                selbst->set_value(std::make_shared<const Wert>(rechnen()));
            } catch (...) {
                selbst->set_exception(std::current_exception());
            }
        }
        auto wert = kommend.get();
        const std::lock_guard sperre(sperre_);
        if (const auto eintrag = eintraege_.find(schluessel);
            eintrag != eintraege_.end() && --eintrag->second.offen <= 0)
            eintraege_.erase(eintrag);
        return wert;
    }

private:
    struct Eintrag {
        int offen = 0;
        std::shared_future<std::shared_ptr<const Wert>> wert;
    };
    std::mutex sperre_;
    std::map<Schluessel, Eintrag> eintraege_;
};

} // namespace zsf
