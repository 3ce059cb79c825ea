#pragma once

namespace zsf {

enum class Zeigerform { Normal, Sanduhr };

// The screen cursor.
class Mauszeiger {
public:
    virtual ~Mauszeiger() = default;
    virtual Zeigerform Aktuell() const = 0;
    virtual void Setzen(Zeigerform form) = 0;
};

// Shows the hourglass for the lifetime of the object and restores the previous cursor.
class Sanduhr {
public:
    explicit Sanduhr(Mauszeiger& zeiger) : zeiger_(zeiger), vorher_(zeiger.Aktuell()) {
        zeiger_.Setzen(Zeigerform::Sanduhr);
    }
    ~Sanduhr() { zeiger_.Setzen(vorher_); }
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;

private:
    Mauszeiger& zeiger_;
    Zeigerform vorher_;
};

} // namespace zsf
