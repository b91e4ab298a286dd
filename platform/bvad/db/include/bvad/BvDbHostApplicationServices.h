// The host's application services: the working database, the layout manager and, for the
// viewer, the root of its per-user registry.
#pragma once

class BvDbDatabase;
class BvDbLayoutManager;

class BvDbHostApplicationServices {
public:
  virtual ~BvDbHostApplicationServices() = default;

  // The drawing the host works on; null when none. A database that is destroyed stops being
  // the working database.
  BvDbDatabase* workingDatabase() const { return workingDatabase_; }
  void setWorkingDatabase(BvDbDatabase* database) { workingDatabase_ = database; }

  BvDbLayoutManager* layoutManager() const;

private:
  BvDbDatabase* workingDatabase_ = nullptr;
};

// The viewer's own services: where it keeps the current user's settings in the per-user
// registry (BvUserRegistry.h).
class BvDbHostAppServices : public BvDbHostApplicationServices {
public:
  [[nodiscard]] const wchar_t* GetUserRegistryRoot() const { return L"Software\\BvViewer\\R1"; }
};

// The host's services object, a BvDbHostAppServices.
BvDbHostApplicationServices* bvdbHostApplicationServices();
