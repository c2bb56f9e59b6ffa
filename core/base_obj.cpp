/*
 * Implements a base object with attributes and owned helpers, and a slot list that looks objects
 * up by id or name. Add checks and numbers an object, puts it in two parallel arrays and then
 * calls the handlers; removal runs the same path backwards through EraseSlot, Dispose and Notify.
 * Walks share a depth counter with their list, and while it is above zero Dispose parks owned
 * objects instead of freeing them. An address set and a remembered highest id spare Add a scan of
 * the slots. LoadState must read exactly what SaveState wrote, because the object records carry no
 * lengths.
 */
#include "core/base_obj.h"

#include <algorithm>
#include <cstdint>

#include "core/messages.h"
#include "core/state_stream.h"
#include "core/text_pl.h"

namespace {

// The unit's message texts, registered on the first creation of an object.
void RegisterBaseObjTexts()
{
    // The static local runs the lambda once, on the first call; later constructions only test its
    // guard.
    static const bool registered = [] {
        RegisterText("App.Dbg.OwnerAlreadySet", "Owner dla obiektu{ \"<name>\"} został ustawiony już wcześniej");
        RegisterText("App.Dbg.UnallowedSearchByName",
                     "Niedozwolone wyszukiwanie wg nazwy (\"<name>\") przy AllowDuplicateUName = True");
        RegisterText("App.Dbg.DuplicatedName", "Powtórzona nazwa obiektu \"<name>\"");
        RegisterText("App.Dbg.DuplicatedID", "Powtórzony numer ID obiektu <ID>{ dla \"<name>\"}");
        RegisterText("App.Dbg.ErrorReadingObjState",
                     "Błąd odczytu stanu obiektu: niezgodny typ obiektu <expected>{ / <actual>}");
        RegisterText("App.Dbg.ObjCountMismatch", "Niezgodna liczba obiektów");
        RegisterText("App.Dbg.OnObjCreateRequestMissing", "Brak event-handlera dla zdarzenia OnObjCreateRequest");
        return true;
    }();
    (void)registered;
}

}  // namespace

// ---- TORVABaseObj ----

TORVABaseObj::TORVABaseObj()
{
    // Refuse is a member, so registering here has the texts in place before any object can report
    // an error.
    RegisterBaseObjTexts();
}

TORVABaseObj::~TORVABaseObj()
{
    // Last inserted first; each entry leaves the array before it is freed so
    // that nothing sees a freed object in it.
    while (!OwnedObjects.empty()) {
        // The entry is emptied and popped before the deleter runs, and the loop asks for the
        // array's end again each time, so a destructor that inserts further objects here gets
        // those freed as well.
        TOwnedPtr last = std::move(OwnedObjects.back());
        OwnedObjects.pop_back();
        last.reset();
    }
}

void TORVABaseObj::Update(int32_t, int32_t) {}
// A class that overrides neither of these two adds no bytes of its own, so in a list's record it
// takes only its presence byte. Override them as a pair: a reader that takes more or fewer bytes
// than were written shifts everything after it.
void TORVABaseObj::SaveState(TStream&) {}
void TORVABaseObj::LoadState(TStream&, int32_t) {}

void TORVABaseObj::Refuse(const std::string& Operation, const std::string& Key,
                          const TOUArrayOfString& Params) const
{
    // Params alternates placeholder names and their values. ClassName is virtual, so the message
    // names the actual class, for example "TORVABaseListOfObj.Add: " followed by the text.
    throw EORVAError(ClassName() + "." + Operation + ": " + GetText(Key, Params, true));
}

bool TORVABaseObj::AdoptOwned(void* Obj, TORVABaseObj* AsBase, void (*Deleter)(void*))
{
    // The owner is tested before anything changes, so a refused object stays as it was. It also
    // means that a TORVABaseObj given a second time is refused here and does not reach the
    // duplicate scan below.
    if (AsBase != nullptr && AsBase->Owner != nullptr)
        Refuse("InsertAsOwned", "App.Dbg.OwnerAlreadySet", {"name", AsBase->UName});
    // An object of another class given twice is kept once (freed once).
    for (const TOwnedPtr& p : OwnedObjects)
        if (p.get() == Obj) return false;
    if (AsBase != nullptr) AsBase->Owner = this;
    // The deleter was made for the static type given to InsertAsOwned and casts the untyped
    // pointer back to that type, so the pointer and its deleter must stay together.
    OwnedObjects.emplace_back(Obj, Deleter);
    return true;
}

void TORVABaseObj::SetAttr(const std::string& Name, const std::string& Value, bool AttrIgnoreCase)
{
    AttrSet(AttrArray, Name, Value, AttrIgnoreCase);
}

void TORVABaseObj::SetAttrItem(const TOUAttribute& Attr, bool AttrIgnoreCase)
{
    AttrSetItem(AttrArray, Attr, AttrIgnoreCase);
}

std::string TORVABaseObj::GetAttr(const std::string& Name, const std::string& Default, bool AttrIgnoreCase) const
{
    return AttrGetStr(AttrArray, Name, Default, AttrIgnoreCase);
}

int32_t TORVABaseObj::GetAttrInt(const std::string& Name, int32_t Default, bool AttrIgnoreCase) const
{
    return AttrGetInt(AttrArray, Name, Default, AttrIgnoreCase);
}

double TORVABaseObj::GetAttrFloat(const std::string& Name, bool AttrIgnoreCase, double Default) const
{
    // The case flag stands before the default in this method's parameters, unlike in the other
    // getters; the two are put back in the usual order here.
    return AttrGetFloat(AttrArray, Name, Default, AttrIgnoreCase);
}

bool TORVABaseObj::GetAttrBool(const std::string& Name, bool Default, bool AttrIgnoreCase) const
{
    return AttrGetBool(AttrArray, Name, Default, AttrIgnoreCase);
}

bool TORVABaseObj::TryGetAttr(const std::string& Name, std::string& Value, bool AttrIgnoreCase) const
{
    Value.clear();
    return AttrTryGetStr(AttrArray, Name, Value, AttrIgnoreCase);
}

bool TORVABaseObj::TryGetAttrInt(const std::string& Name, int32_t& Value, bool AttrIgnoreCase) const
{
    return AttrTryGetInt(AttrArray, Name, Value, AttrIgnoreCase);
}

// ---- TORVAListWalk ----

TORVAListWalk::TORVAListWalk(std::shared_ptr<TORVAListWalkState> State) : state_(std::move(State))
{
    if (state_) ++state_->Depth;
}

TORVAListWalk::TORVAListWalk(const TORVAListWalk& Other) : state_(Other.state_)
{
    if (state_) ++state_->Depth;
}

// Depth is left alone: the count passes over with the pointer, and the emptied source no longer
// counts when it is destroyed.
TORVAListWalk::TORVAListWalk(TORVAListWalk&& Other) noexcept : state_(std::move(Other.state_)) {}

TORVAListWalk& TORVAListWalk::operator=(TORVAListWalk Other) noexcept
{
    // Other was taken by value and already holds its own count. When both walks belong to the same
    // list, leaving first therefore cannot bring Depth to zero and free the parked objects too
    // early.
    Leave();
    state_ = std::move(Other.state_);
    return *this;
}

TORVAListWalk::~TORVAListWalk()
{
    Leave();
}

void TORVAListWalk::Leave()
{
    if (!state_) return;
    // Taking the pointer out of the member makes a second Leave harmless. The local copy also
    // keeps the state alive if one of the destructors below destroys the list.
    std::shared_ptr<TORVAListWalkState> s = std::move(state_);
    if (--s->Depth > 0 || !s->Alive) return;
    // The last walk has ended: free what was removed meanwhile. Destructors
    // run with no walk active, so anything they remove is freed at once.
    while (!s->Deferred.empty()) {
        // The batch is moved out before it is destroyed, so a destructor that reaches this list
        // does not alter the vector being cleared.
        std::vector<std::unique_ptr<TORVABaseObj>> doomed = std::move(s->Deferred);
        s->Deferred.clear();
        doomed.clear();
    }
}

// ---- TORVAObjSet ----

size_t TORVAObjSet::Slot(const TORVABaseObj* Obj) const
{
    // Objects lie at least 16 bytes apart: the low bits carry nothing.
    const auto a = static_cast<uint64_t>(reinterpret_cast<std::uintptr_t>(Obj));
    // The multiplication spreads nearby addresses over the upper bits, which the shift brings
    // down. The mask works as a remainder only because the table size is a power of two: it starts
    // at 32 and doubles.
    return static_cast<size_t>(((a >> 4) * 0x9e3779b97f4a7c15ULL) >> 32) & (slots_.size() - 1);
}

bool TORVAObjSet::Contains(const TORVABaseObj* Obj) const
{
    if (count_ == 0 || Obj == nullptr) return false;
    if (slots_.empty()) return std::find(few_, few_ + count_, Obj) != few_ + count_;
    const size_t mask = slots_.size() - 1;
    // The probe ends at the entry or at the first free place. Insert keeps at least half of the
    // table free, so a free place is always met and the loop cannot run forever.
    for (size_t i = Slot(Obj);; i = (i + 1) & mask) {
        if (slots_[i] == Obj) return true;
        if (slots_[i] == nullptr) return false;
    }
}

void TORVAObjSet::Grow()
{
    // The first table has 32 places, since twice an empty table is 0; later ones double to 64, 128
    // and so on. Each entry is placed anew because its home place depends on the table size.
    std::vector<const TORVABaseObj*> old(std::max<size_t>(32, 2 * slots_.size()), nullptr);
    old.swap(slots_);
    const size_t mask = slots_.size() - 1;
    const auto put = [this, mask](const TORVABaseObj* o) {
        size_t i = Slot(o);
        while (slots_[i] != nullptr) i = (i + 1) & mask;
        slots_[i] = o;
    };
    if (old.empty()) {
        // No earlier table means that the entries still lie in the small array. They are copied,
        // not removed, but few_ is no longer consulted once slots_ has a size.
        for (size_t k = 0; k < count_; ++k) put(few_[k]);
    } else {
        for (const TORVABaseObj* o : old)
            if (o != nullptr) put(o);
    }
}

bool TORVAObjSet::Insert(const TORVABaseObj* Obj)
{
    if (Obj == nullptr) return false;
    if (slots_.empty()) {
        if (std::find(few_, few_ + count_, Obj) != few_ + count_) return false;
        if (count_ < kFew) {
            few_[count_++] = Obj;
            return true;
        }
        // The ninth distinct object lands here: the eight places are taken, so the set changes
        // over to a table and stays with it, even after erases or Clear.
        Grow();
    } else if (2 * (count_ + 1) > slots_.size()) {
        // Growing before the insert keeps the table at most half full. With 32 places the 16th
        // object still fits (2 * 16 = 32), while the 17th gives 34 and doubles the table to 64.
        Grow();
    }
    const size_t mask = slots_.size() - 1;
    size_t i = Slot(Obj);
    for (; slots_[i] != nullptr; i = (i + 1) & mask)
        if (slots_[i] == Obj) return false;
    slots_[i] = Obj;
    ++count_;
    return true;
}

void TORVAObjSet::Erase(const TORVABaseObj* Obj)
{
    if (count_ == 0 || Obj == nullptr) return;
    if (slots_.empty()) {
        // The order of the few does not matter: the last one fills the gap.
        const auto it = std::find(few_, few_ + count_, Obj);
        if (it == few_ + count_) return;
        *it = few_[--count_];
        few_[count_] = nullptr;
        return;
    }
    const size_t mask = slots_.size() - 1;
    size_t i = Slot(Obj);
    while (slots_[i] != Obj) {
        if (slots_[i] == nullptr) return;
        i = (i + 1) & mask;
    }
    // The entries after the hole that it would cut off from their home slot
    // move back into it, so a search never stops early.
    for (size_t j = (i + 1) & mask; slots_[j] != nullptr; j = (j + 1) & mask) {
        const size_t home = Slot(slots_[j]);
        // True when the entry's home lies after the hole and up to j, going round the end of the
        // table, so it is still reachable and stays. With the hole at 3 and j at 5, home 4 stays
        // and home 2 moves into 3. With the hole at 30 and j at 1 of 32, home 31 stays and home 29
        // moves.
        const bool between = i <= j ? (home > i && home <= j) : (home > i || home <= j);
        if (between) continue;
        slots_[i] = slots_[j];
        // The place just vacated is the new hole, and the search goes on from there until a free
        // place ends the run.
        i = j;
    }
    slots_[i] = nullptr;
    --count_;
}

void TORVAObjSet::Clear()
{
    if (count_ == 0) return;
    // The table keeps its size, so a list that is filled again does not have to grow it step by
    // step.
    std::fill(slots_.begin(), slots_.end(), nullptr);
    std::fill(few_, few_ + kFew, nullptr);
    count_ = 0;
}

// ---- TORVABaseListOfObj ----

TORVABaseListOfObj::TORVABaseListOfObj() = default;

TORVAListWalk TORVABaseListOfObj::BeginWalk()
{
    // All walks of one list share this state, so nested walks add up in Depth and an object
    // removed in an inner walk waits for the outermost one to end.
    if (!FWalkState) FWalkState = std::make_shared<TORVAListWalkState>();
    return TORVAListWalk(FWalkState);
}

TORVABaseListOfObj::~TORVABaseListOfObj()
{
    // No handler hears of the objects freed now.
    FOnObjAddedOrRemoved.clear();
    // From here on enumerators that outlive the list stop at their next MoveNext, and a walk that
    // ends later frees nothing, which is why the parked objects are freed below.
    if (FWalkState) FWalkState->Alive = false;
    FItems.clear();
    FMembers.Clear();
    // Ownership moves to a local first, so an object's destructor that calls back into the list
    // finds it already empty.
    std::vector<std::unique_ptr<TORVABaseObj>> owned = std::move(FOwned);
    FOwned.clear();
    for (std::unique_ptr<TORVABaseObj>& p : owned) p.reset();
    if (!FWalkState) return;
    std::vector<std::unique_ptr<TORVABaseObj>> deferred = std::move(FWalkState->Deferred);
    FWalkState->Deferred.clear();
    deferred.clear();
}

void TORVABaseListOfObj::Dispose(std::unique_ptr<TORVABaseObj> Obj)
{
    if (!Obj) return;
    // A running walk holds raw pointers in its snapshot, so freeing now would leave it with a
    // dangling one. Parked objects are freed by the Leave that brings Depth to zero.
    if (FWalkState && FWalkState->Depth > 0 && FWalkState->Alive)
        FWalkState->Deferred.push_back(std::move(Obj));
    else
        Obj.reset();
}

void TORVABaseListOfObj::AppendSlot(TORVABaseObj* Obj, bool Owned)
{
    // Room in both arrays first, so that the two appends cannot part; the
    // room grows geometrically, keeping a run of appends linear.
    const auto room = [](auto& v) {
        // Capacity goes 8, 16, 32 and so on. Reserving exactly one more place each time would move
        // the whole array on every append.
        if (v.size() == v.capacity()) v.reserve(std::max<std::size_t>(8, v.capacity() * 2));
    };
    room(FItems);
    room(FOwned);
    FItems.push_back(Obj);
    FOwned.emplace_back(Owned ? Obj : nullptr);
    if (Obj != nullptr) Listed(Obj);
}

void TORVABaseListOfObj::Listed(const TORVABaseObj* Obj)
{
    FMembers.Insert(Obj);
    FHighestID = std::max(FHighestID, Obj->NrID);
}

void TORVABaseListOfObj::Unlisted(const TORVABaseObj* Obj)
{
    FMembers.Erase(Obj);
    // Only the loss of the highest id makes the stored value doubtful. With ids 3 and 7, removing
    // 3 leaves 7 valid, while removing 7 makes the next Add that needs an id search the slots
    // again.
    if (Obj->NrID >= FHighestID) FHighestIDKnown = false;
}

std::unique_ptr<TORVABaseObj> TORVABaseListOfObj::EraseSlot(int32_t Slot)
{
    const auto at = static_cast<size_t>(Slot);
    // Slot must be valid. Ownership is taken out before the erase, so the object is still alive
    // when Unlisted reads its id, and the caller decides when it is freed.
    std::unique_ptr<TORVABaseObj> own = std::move(FOwned[at]);
    if (FItems[at] != nullptr) Unlisted(FItems[at]);
    FOwned.erase(FOwned.begin() + Slot);
    FItems.erase(FItems.begin() + Slot);
    return own;
}

void TORVABaseListOfObj::Notify(int32_t ID, bool Added)
{
    // A handler may append handlers; those are called too, by index.
    for (size_t i = 0; i < FOnObjAddedOrRemoved.size(); ++i) {
        // The handler is copied because appending another one may reallocate the vector while this
        // one is still running.
        TORVAOnObjAddedOrRemoved handler = FOnObjAddedOrRemoved[i];
        if (handler) handler(this, ID, Added);
    }
}

int32_t TORVABaseListOfObj::IndexOfObj(const TORVABaseObj* Obj) const
{
    // The set answers for objects that are not listed, so adding a new object does not scan the
    // slots.
    if (!FMembers.Contains(Obj)) return -1;
    for (size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i] == Obj) return static_cast<int32_t>(i);
    return -1;
}

int32_t TORVABaseListOfObj::IndexOfID(int32_t ID)
{
    const auto n = static_cast<int32_t>(FItems.size());
    // Removals do not reset the cache, so a remembered slot is only a hint: it must still lie
    // inside the list and hold an object with this id. HasID fills it, which speeds up an ObjByID
    // that follows.
    if (ID == FCacheID && FCacheIDSlot >= 0 && FCacheIDSlot < n) {
        const TORVABaseObj* obj = FItems[static_cast<size_t>(FCacheIDSlot)];
        if (obj != nullptr && obj->NrID == ID) return FCacheIDSlot;
        FCacheID = -1;
        FCacheIDSlot = -1;
    }
    // Ids given out from 0 without removals equal their slots, so slot ID is tried before the
    // scan. Once id 2 has been removed, id 5 sits in slot 4 and is found by scanning.
    if (ID >= 0 && ID < n) {
        const TORVABaseObj* obj = FItems[static_cast<size_t>(ID)];
        if (obj != nullptr && obj->NrID == ID) return ID;
    }
    for (int32_t i = 0; i < n; ++i) {
        const TORVABaseObj* obj = FItems[static_cast<size_t>(i)];
        if (obj != nullptr && obj->NrID == ID) return i;
    }
    return -1;
}

bool TORVABaseListOfObj::NameMatches(const TORVABaseObj& Obj, const std::string& Name, bool SearchRName,
                                     bool IgnoreCase) const
{
    if (Obj.UName == Name || (SearchRName && Obj.RName == Name)) return true;
    return IgnoreCase && (SameTextPL(Obj.UName, Name) || (SearchRName && SameTextPL(Obj.RName, Name)));
}

int32_t TORVABaseListOfObj::IndexOfName(const std::string& Name, bool SearchRName, bool IgnoreCase)
{
    // With duplicates allowed a single answer would be arbitrary, so even an empty name is
    // refused; IDsOfName serves such lists.
    if (AllowDuplicateUName) Refuse("_IndexOfName", "App.Dbg.UnallowedSearchByName", {"name", Name});
    if (Name.empty()) return -1;
    const auto n = static_cast<int32_t>(FItems.size());
    // Both search flags belong to the key, because a slot found through RName or without regard to
    // case is no answer to a stricter search.
    if (Name == FCacheName && SearchRName == FCacheSearchRName && IgnoreCase == FCacheIgnoreCase &&
        FCacheNameSlot >= 0 && FCacheNameSlot < n) {
        const TORVABaseObj* obj = FItems[static_cast<size_t>(FCacheNameSlot)];
        if (obj != nullptr) {
            if (NameMatches(*obj, Name, SearchRName, IgnoreCase)) return FCacheNameSlot;
            FCacheName.clear();
            FCacheNameSlot = -1;
        }
    }

    // Names of another length in bytes are passed over before any comparison.
    const std::string lowerName = IgnoreCase ? LowerCasePL(Name) : std::string();
    auto scan = [&](std::string TORVABaseObj::*field) -> int32_t {
        for (int32_t i = 0; i < n; ++i) {
            const TORVABaseObj* obj = FItems[static_cast<size_t>(i)];
            if (obj == nullptr) continue;
            const std::string& s = obj->*field;
            if (s.size() != Name.size()) continue;
            if (s == Name || (IgnoreCase && LowerCasePL(s) == lowerName)) return i;
        }
        return -1;
    };
    // All first names are tried before any second name, so a UName match in a later slot wins over
    // an RName match in an earlier one.
    int32_t slot = scan(&TORVABaseObj::UName);
    if (slot < 0 && SearchRName) slot = scan(&TORVABaseObj::RName);
    return slot;
}

int32_t TORVABaseListOfObj::Add(TORVABaseObj* Obj)
{
    // A list never holds itself: it would free itself.
    if (Obj == nullptr || Obj == this || IndexOfObj(Obj) >= 0) return -1;
    // Only exact, non-empty first names count as duplicates: several nameless objects may be
    // listed, and so may names that differ only in case.
    if (!AllowDuplicateUName && !Obj->UName.empty() && HasName(Obj->UName, false, false))
        Refuse("Add", "App.Dbg.DuplicatedName", {"name", Obj->UName});
    if (Obj->NrID >= 0 && HasID(Obj->NrID))
        Refuse("Add", "App.Dbg.DuplicatedID", {"ID", std::to_string(Obj->NrID), "name", Obj->UName});
    if (Obj->NrID < 0) {
        if (!FHighestIDKnown) {
            FHighestID = -1;
            for (const TORVABaseObj* o : FItems)
                if (o != nullptr) FHighestID = std::max(FHighestID, o->NrID);
            FHighestIDKnown = true;
        }
        // The new id lies above every listed one, and without reuse also above the last one given
        // out. With LastID 9 and a highest id of 4 the result is 10, or 5 when reuse is allowed.
        // An object that brought its own id 20 makes it 21 either way.
        const int32_t id = std::max(AllowReuseNrID ? 0 : LastID + 1, FHighestID + 1);
        Obj->NrID = id;
        LastID = id;
    }
    const bool owned = FreeObjects;
    if (owned) {
        if (Obj->Owner != nullptr) Refuse("Add", "App.Dbg.OwnerAlreadySet", {"name", Obj->UName});
        Obj->Owner = this;
    }
    AppendSlot(Obj, owned);
    // The id is read before the handlers run, since a handler may remove the object and so free
    // it.
    const int32_t id = Obj->NrID;
    Notify(id, true);
    return id;
}

void TORVABaseListOfObj::RemoveByID(int32_t ID)
{
    const int32_t slot = IndexOfID(ID);
    if (slot < 0) return;
    // The slot is gone before the handlers hear of it, so they get only the id and can no longer
    // look the object up.
    Dispose(EraseSlot(slot));
    Notify(ID, false);
}

void TORVABaseListOfObj::Clear()
{
    // The slots leave the list first, so handlers see a consistent list.
    std::vector<TORVABaseObj*> items = std::move(FItems);
    std::vector<std::unique_ptr<TORVABaseObj>> owned = std::move(FOwned);
    FItems.clear();
    FOwned.clear();
    FMembers.Clear();
    FHighestID = -1;
    FHighestIDKnown = true;
    for (size_t i = 0; i < items.size(); ++i) {
        // Objects the list merely refers to leave without being freed and without a call to the
        // handlers.
        if (!owned[i]) continue;
        // The id must be read before Dispose, which may free the object at once.
        const int32_t id = items[i]->NrID;
        Dispose(std::move(owned[i]));
        Notify(id, false);
    }
}

bool TORVABaseListOfObj::HasID(int32_t ID)
{
    const int32_t slot = IndexOfID(ID);
    if (slot < 0) return false;
    // Only a successful search is remembered; a miss leaves the earlier entry in place.
    FCacheID = ID;
    FCacheIDSlot = slot;
    return true;
}

bool TORVABaseListOfObj::HasName(const std::string& Name, bool SearchRName, bool IgnoreCase)
{
    const int32_t slot = IndexOfName(Name, SearchRName, IgnoreCase);
    if (slot < 0) return false;
    FCacheName = Name;
    FCacheSearchRName = SearchRName;
    FCacheIgnoreCase = IgnoreCase;
    FCacheNameSlot = slot;
    return true;
}

TORVABaseObj* TORVABaseListOfObj::ObjByID(int32_t ID)
{
    const int32_t slot = IndexOfID(ID);
    return slot < 0 ? nullptr : FItems[static_cast<size_t>(slot)];
}

TORVABaseObj* TORVABaseListOfObj::ObjByName(const std::string& Name, bool SearchRName, bool IgnoreCase)
{
    const int32_t slot = IndexOfName(Name, SearchRName, IgnoreCase);
    return slot < 0 ? nullptr : FItems[static_cast<size_t>(slot)];
}

bool TORVABaseListOfObj::TryObjByID(int32_t ID, TORVABaseObj*& Obj)
{
    Obj = ObjByID(ID);
    return Obj != nullptr;
}

int32_t TORVABaseListOfObj::IDOfName(const std::string& Name, bool SearchRName, bool IgnoreCase)
{
    const TORVABaseObj* obj = ObjByName(Name, SearchRName, IgnoreCase);
    return obj == nullptr ? -1 : obj->NrID;
}

std::string TORVABaseListOfObj::NameOfID(int32_t ID)
{
    const TORVABaseObj* obj = ObjByID(ID);
    // An empty result may mean either an absent id or an object without a name; HasID tells them
    // apart.
    return obj == nullptr ? std::string() : obj->UName;
}

std::string TORVABaseListOfObj::RNameOfID(int32_t ID)
{
    const TORVABaseObj* obj = ObjByID(ID);
    return obj == nullptr ? std::string() : obj->RName;
}

TOUArrayOfInteger TORVABaseListOfObj::GetIDs()
{
    TOUArrayOfInteger ids;
    for (const TORVABaseObj* obj : FItems)
        if (obj != nullptr) ids.push_back(obj->NrID);
    return ids;
}

TOUArrayOfInteger TORVABaseListOfObj::IDsOfName(const std::string& Name, bool SearchRName, bool IgnoreCase)
{
    TOUArrayOfInteger ids;
    if (Name.empty()) return ids;
    for (const TORVABaseObj* obj : FItems) {
        if (obj == nullptr) continue;
        // Each object is tested once for both names, so it gives one id even when both match. The
        // ids come in slot order.
        if (NameMatches(*obj, Name, SearchRName, IgnoreCase)) ids.push_back(obj->NrID);
    }
    return ids;
}

TOUArrayOfInteger TORVABaseListOfObj::IDsByAttr(const std::string& AttrName, const std::string& Value,
                                                bool IgnoreCase, bool AttrIgnoreCase)
{
    TOUArrayOfInteger ids;
    for (const TORVABaseObj* obj : FItems) {
        if (obj == nullptr) continue;
        const std::string s = AttrGetStr(obj->AttrArray, AttrName, "", AttrIgnoreCase);
        // AttrIgnoreCase governs how the attribute's name is matched, IgnoreCase how its value is
        // compared.
        if (s == Value || (IgnoreCase && SameTextPL(s, Value))) ids.push_back(obj->NrID);
    }
    return ids;
}

std::string TORVABaseListOfObj::AttrOfID(int32_t ID, const std::string& AttrName, bool AttrIgnoreCase,
                                         const std::string& Default)
{
    const TORVABaseObj* obj = ObjByID(ID);
    // The default stands for a missing object as well as for a missing attribute.
    return obj == nullptr ? Default : obj->GetAttr(AttrName, Default, AttrIgnoreCase);
}

int32_t TORVABaseListOfObj::AttrIntOfID(int32_t ID, const std::string& AttrName, bool AttrIgnoreCase,
                                        int32_t Default)
{
    const TORVABaseObj* obj = ObjByID(ID);
    return obj == nullptr ? Default : obj->GetAttrInt(AttrName, Default, AttrIgnoreCase);
}

double TORVABaseListOfObj::AttrFloatOfID(int32_t ID, const std::string& AttrName, bool AttrIgnoreCase,
                                         double Default)
{
    const TORVABaseObj* obj = ObjByID(ID);
    return obj == nullptr ? Default : obj->GetAttrFloat(AttrName, AttrIgnoreCase, Default);
}

bool TORVABaseListOfObj::AttrBoolOfID(int32_t ID, const std::string& AttrName, bool AttrIgnoreCase, bool Default)
{
    const TORVABaseObj* obj = ObjByID(ID);
    return obj == nullptr ? Default : obj->GetAttrBool(AttrName, Default, AttrIgnoreCase);
}

void TORVABaseListOfObj::SwapIDs(int32_t ID1, int32_t ID2)
{
    const int32_t s1 = IndexOfID(ID1);
    const int32_t s2 = IndexOfID(ID2);
    if (s1 < 0 || s2 < 0) return;
    const auto a = static_cast<size_t>(s1);
    const auto b = static_cast<size_t>(s2);
    // Swapping ids and slots together leaves each id in its slot while the objects change places:
    // A with id 3 in slot 0 and B with id 5 in slot 1 become B with id 3 in slot 0 and A with id 5
    // in slot 1. The cached id slot and the highest id therefore stay right. Ownership must move
    // along with the pointers.
    std::swap(FItems[a]->NrID, FItems[b]->NrID);
    std::swap(FItems[a], FItems[b]);
    std::swap(FOwned[a], FOwned[b]);
}

int32_t TORVABaseListOfObj::CountAssigned() const
{
    // Slots can be empty after LoadState, so this may be less than the size of Items().
    return static_cast<int32_t>(std::count_if(FItems.begin(), FItems.end(), [](const TORVABaseObj* o) {
        return o != nullptr;
    }));
}

void TORVABaseListOfObj::Update(int32_t dt, int32_t dtr)
{
    const TORVAListWalk walk = BeginWalk();
    // The copy lets an object add or remove others during its step. Added ones wait for the next
    // step; an owned one removed meanwhile is kept alive by the walk and still gets its turn.
    const std::vector<TORVABaseObj*> items = FItems;
    for (TORVABaseObj* obj : items)
        if (obj != nullptr) obj->Update(dt, dtr);
}

void TORVABaseListOfObj::SaveState(TStream& Stream)
{
    // The record holds the class name, LastID and the number of slots, then for each slot a
    // presence byte followed by the object's own record. Empty slots are written too, so positions
    // survive a reload.
    StreamWriteStr(Stream, ClassName());
    StreamWriteInt(Stream, LastID);
    StreamWriteInt(Stream, static_cast<int32_t>(FItems.size()));
    for (TORVABaseObj* obj : FItems) {
        if (obj == nullptr) {
            StreamWriteByte(Stream, 0);
        } else {
            StreamWriteByte(Stream, 1);
            obj->SaveState(Stream);
        }
    }
}

void TORVABaseListOfObj::LoadState(TStream& Stream, int32_t Version)
{
    std::string name;
    StreamReadStrNew(Stream, name);
    if (name != ClassName())
        Refuse("LoadState", "App.Dbg.ErrorReadingObjState", {"expected", ClassName(), "actual", name});
    StreamReadInt(Stream, LastID);
    const int32_t n = StreamReadIntValue(Stream);
    if (n != static_cast<int32_t>(FItems.size())) {
        if (!DynamicList) Refuse("LoadState", "App.Dbg.ObjCountMismatch", {});
        // Every slot takes at least its presence byte: a count beyond the
        // bytes that remain cannot be right.
        if (n < 0 || n > Stream.Remaining()) throw EReadError();
        // Surplus slots go from the end, so the remaining objects keep their positions. The
        // handlers are not called for changes made while loading.
        while (static_cast<int32_t>(FItems.size()) > n)
            Dispose(EraseSlot(static_cast<int32_t>(FItems.size()) - 1));
        while (static_cast<int32_t>(FItems.size()) < n) AppendSlot(nullptr, false);
    }
    // The size is tested on every pass because the creation handler or an object's own LoadState
    // may change the list.
    for (int32_t i = 0; i < n && i < static_cast<int32_t>(FItems.size()); ++i) {
        const auto at = static_cast<size_t>(i);
        uint8_t present = 0;
        StreamReadByte(Stream, present);
        if (present != 0 && FItems[at] == nullptr) {
            TORVABaseObj* obj = OnObjCreateRequest ? OnObjCreateRequest(this) : nullptr;
            // A missing handler and one that returns nothing end the same way: without an object,
            // the bytes of its record could not be read.
            if (obj == nullptr) Refuse("LoadState", "App.Dbg.OnObjCreateRequestMissing", {});
            FItems[at] = obj;
            Listed(obj);
            if (FreeObjects) FOwned[at].reset(obj);
        } else if (present == 0 && FItems[at] != nullptr) {
            // This comes before the pointer is cleared and the object disposed of, as it needs the
            // object's id.
            Unlisted(FItems[at]);
            FItems[at] = nullptr;
            Dispose(std::move(FOwned[at]));
        }
        if (present != 0) FItems[at]->LoadState(Stream, Version);
        // An object's LoadState may give it another id, so the stored highest id is dropped and
        // the next Add that needs it searches again.
        FHighestIDKnown = false;
    }
}

TORVAGenericEnumerator<TORVABaseObj> TORVABaseListOfObj::GetEnumerator()
{
    // The slots are copied into the enumerator, so later additions are not visited, and the walk
    // it holds keeps removed owned objects alive until it is destroyed.
    return TORVAGenericEnumerator<TORVABaseObj>(FItems, BeginWalk());
}

TORVAGenericEnumerator<TORVABaseObj>::Iterator TORVABaseListOfObj::begin()
{
    // Copies of an iterator share one enumerator and so one position. At the end the iterator
    // drops its share, which makes it equal to end() and lets the walk finish.
    return TORVAGenericEnumerator<TORVABaseObj>::Iterator(
        std::make_shared<TORVAGenericEnumerator<TORVABaseObj>>(FItems, BeginWalk()));
}

IORVAObjFinder* TORVABaseListOfObj::QueryObjFinder(const std::string& IID)
{
    // The result is this list itself and carries no ownership, so it must not be used after the
    // list is destroyed.
    if (IID == IORVAObjFinder::IID1 || IID == IORVAObjFinder::IID2) return this;
    return nullptr;
}
