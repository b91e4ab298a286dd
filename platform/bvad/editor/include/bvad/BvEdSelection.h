// Selection sets by name: the pick-first set of the current document, and the "Select
// objects:" prompt of commands.
#pragma once

#include <bvad/BvArray.h>
#include <bvad/BvDbObjectId.h>
#include <bvad/BvErrorStatus.h>
#include <bvad/BvResbuf.h>

#include <cstdint>

// The name of a selection set, or of an entity (an object id) taken from one.
using bv_name = std::int64_t[2];

// Answers the pick-first set of the current document as a new selection set in a result
// buffer of type kPickSet (null when the set is empty or there is no document); the caller
// frees the set with bvedSSFree and the buffer with bvutRelRb. gripSet (when given) is
// always null: the host keeps no grips. RTNORM, or RTERROR without a place for the result.
int bvedSSGetFirst(BvResbuf** gripSet, BvResbuf** pickfirstSet);

// Makes the members of pickSet the pick-first set (null empties it); tells pickfirstModified
// when the set changed. gripSet is ignored. RTNORM, RTERROR for an unknown set or no document.
int bvedSSSetFirst(const bv_name gripSet, const bv_name pickSet);

// entityName receives the member at index: RTNORM, or RTERROR past the end or for an unknown
// set.
int bvedSSName(const bv_name selectionSet, int index, bv_name entityName);
int bvedSSLength(const bv_name selectionSet, int* length);
// Removes the entity from the set: RTNORM, or RTERROR when it is not a member.
int bvedSSDel(const bv_name entityName, const bv_name selectionSet);
// Frees the set: RTNORM, or RTERROR for an unknown set.
int bvedSSFree(const bv_name selectionSet);

// The object id of an entity name.
[[nodiscard]] Bvad::ErrorStatus bvdbGetObjectId(BvDbObjectId& id, const bv_name entityName);
// The entity name of an object id.
[[nodiscard]] Bvad::ErrorStatus bvdbGetAdsName(bv_name entityName, BvDbObjectId id);

// Releases a chain of result buffers made by the host (linked through next). RTNORM.
int bvutRelRb(BvResbuf* chain);

// The pick-first set of the current document (empty without one).
[[nodiscard]] BvArray<BvDbObjectId> bvedPickfirstIds();
// Empties the pick-first set of the current document (pickfirstModified when it was not empty).
void bvedClearPickfirst();

// Prompts "Select objects: " until Enter, adding each pick (after the document's selection
// filters) to ids. RTNORM with at least one object, RTNONE when nothing was selected, RTCAN,
// RTPOSTED.
int bvedSelectObjects(BvArray<BvDbObjectId>& ids);
// The same with a prompt of the caller's (a module's own words), printed as given.
int bvedSelectObjects(BvArray<BvDbObjectId>& ids, const wchar_t* prompt);
// While bvedSelectObjects waits: the objects selected so far (a window highlights them); empty
// otherwise.
[[nodiscard]] BvArray<BvDbObjectId> bvedObjectsBeingSelected();
